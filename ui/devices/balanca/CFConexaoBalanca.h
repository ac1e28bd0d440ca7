#pragma once

#include <cstdint>
#include <string>

#include "platform/Library.h"
#include "ui/devices/balanca/BibliotecaBalanca.h"

// The scale as PXSCALE offers it: each object loads the library and holds one connection of it. Without the library
// every call fails with Msg::BalancaSemBiblioteca. Destroying the object closes the port. Not thread-safe.
class CCFConexaoBalanca {
public:
    CCFConexaoBalanca();
    ~CCFConexaoBalanca();
    CCFConexaoBalanca(const CCFConexaoBalanca&) = delete;
    CCFConexaoBalanca& operator=(const CCFConexaoBalanca&) = delete;

    // Opens the configured scale.
    bool InstanciaBalanca();
    bool LiberaBalanca();
    bool FazLeitura(REG_PXSCALE_LEITURA* leitura);
    // The stored configuration, and the way to store one.
    bool GetConfiguracoes(REG_PXSCALE_CONFIGURACOES* configuracoes);
    bool SetConfiguracoes(REG_PXSCALE_CONFIGURACOES* configuracoes);
    // The message number of the last failure.
    uint32_t GetCodigoUltimoErro();

    // Empty for a model that the library does not know, or without the library.
    static std::string GetNomeBalanca(EModeloBalanca modelo);

private:
    platform::Library m_biblioteca;
    IConexaoBalanca* m_conexao = nullptr;  // the library's, freed with Release before the library goes
};
