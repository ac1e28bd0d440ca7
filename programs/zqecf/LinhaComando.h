#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// What the program was started with. Each flag is a dash or a slash, a letter in either case and its value, joined or
// as the next argument: -ELOJA, /e "LOJA", -U2. Quotes around a value are dropped.
struct LinhaComando {
    std::string empresa;                 // E: the company, whose choice is then skipped
    std::optional<uint32_t> usuario;     // U: whom to expect at the login, which is still asked
    std::optional<int32_t> sessao;       // L: the session to go on with
    std::optional<uint32_t> usuarioERP;  // R: the ERP's user, which only the ERP's own programs need
    std::string acesso;                  // C: the access value that the suite's launchers pass on
};

// Throws std::invalid_argument, in Portuguese, for a flag that is not known or a value that does not fit.
LinhaComando LeLinhaComando(std::span<char* const> argumentos);
