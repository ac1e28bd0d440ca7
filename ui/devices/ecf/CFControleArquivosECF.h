#pragma once

#include <functional>
#include <set>
#include <string>

#include "fiscal/paf/CFGeradorArquivo.h"
#include "printer/CFControlePathECF.h"
#include "printer/RegistrosImpressora.h"

class CCFAcessoECF;
class CCFConexaoImpressora;

// Has the fiscal printer write a file from its memories, and gives the file its standard name in the company's folder
// of electronic files. Lend it the access object's connection and start it with Inicializa. A failure's reason is in
// the access object's last error.
class CCFControleArquivosECF : public CCFGeradorArquivo {
public:
    // The access object must be open, and outlive this one.
    explicit CCFControleArquivosECF(CCFAcessoECF& acesso) : m_acesso(acesso) {}

    // Whether the text files end with this program's EAD line, as they do at first, or with none.
    void SetAssinar(bool assinar) { m_assinar = assinar; }

    // Empty: each operation gives the path of its own file in `arquivo`.
    std::string GetNomeArquivo() override { return {}; }

    bool GeraArquivoLMFCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, std::string& arquivo);
    bool GeraArquivoMFDCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, std::string& arquivo);
    bool GeraArquivoMFDEspelho(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, std::string& arquivo);
    bool GeraArquivoTDMCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, std::string& arquivo);

    // A whole memory, never signed: the caller signs it into a file of its own.
    bool GeraArquivoMFBinario(std::string& arquivo);
    bool GeraArquivoMFDBinario(std::string& arquivo);

private:
    using TipoArquivo = CCFControlePathECF::ETipoArquivo;
    using Geracao = std::function<bool(CCFConexaoImpressora&, const CCFControlePathECF*, std::string* gerado)>;

    // Leaves in the folder, of what the printer's library wrote there, only the file under its standard name, and
    // that only when it was made.
    bool GeraArquivo(TipoArquivo tipo, std::string& arquivo, const Geracao& geracao);
    // The files of the folder whose names carry the printer's serial number, as the library names its own.
    static std::set<std::string> ArquivosDaImpressora(const std::string& pasta, const std::string& numeroSerie);
    bool GeraArquivoTexto(TipoArquivo tipo, std::string& arquivo, const Geracao& geracao);
    bool CopiaArquivoGerado(const std::string& gerado, const std::string& arquivo);
    static bool RetiraAssinaturaEAD(const std::string& arquivo);
    bool RegistraErro(NumeroMensagem mensagem);

    CCFAcessoECF& m_acesso;
    bool m_assinar = true;
};
