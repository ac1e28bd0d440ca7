#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/IniFile.h"

// Reads and writes a printer maker's own INI file. The program's own profile (see LePerfil) stays where it is, so that
// what the program keeps for itself never lands in a maker's file.
class CCFConfiguracaoIniFiles {
public:
    // The file of that name in the folder of the running program. Until then no file is read or written.
    void Inicializa(std::string_view arquivo);

    // On failure they warn the user and return false.
    bool SetValor(std::string_view secao, std::string_view chave, std::string_view texto);
    bool SetValor(std::string_view secao, std::string_view chave, uint16_t numero);
    // All of them in one write, or none.
    bool SetValores(const std::vector<platform::IniFile::Entry>& valores);

    // A missing key is the empty text, or 0. A number that doesn't fit leaves the output as it was.
    void GetValor(std::string_view secao, std::string_view chave, std::string& texto) const;
    void GetValor(std::string_view secao, std::string_view chave, uint8_t& numero) const;
    void GetValor(std::string_view secao, std::string_view chave, uint16_t& numero) const;

private:
    std::string Le(std::string_view secao, std::string_view chave) const;

    platform::IniFile m_arquivo{std::string()};
};
