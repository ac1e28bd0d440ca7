#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads and writes a printer maker's own INI file, through the program's profile (see LePerfil).
class CCFConfiguracaoIniFiles {
public:
    // Makes that file, in the folder of the running program, the profile of the whole process from now on.
    void Inicializa(std::string_view arquivo);

    // On failure they warn the user and return false.
    bool SetValor(std::string_view secao, std::string_view chave, std::string_view texto);
    bool SetValor(std::string_view secao, std::string_view chave, uint16_t numero);

    // A missing key is the empty text, or 0. A number that doesn't fit leaves the output as it was.
    void GetValor(std::string_view secao, std::string_view chave, std::string& texto) const;
    void GetValor(std::string_view secao, std::string_view chave, uint8_t& numero) const;
    void GetValor(std::string_view secao, std::string_view chave, uint16_t& numero) const;
};
