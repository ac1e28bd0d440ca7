#pragma once

#include <cstdint>
#include <string>

#include "base/Tipos.h"

namespace sim::erp {

// How the ERP says no to a sound request.
inline constexpr NumeroMensagem kRefusalCode = 2067;
inline constexpr HRESULT kRefused = Falha(kRefusalCode);

// What goes into a call's error block. All zeros is a library that fails without saying why.
struct Complaint {
    HRESULT result = 0;
    uint32_t code = 0;
    uint32_t server = 0;
    uint16_t field = 0;
    uint8_t kind = 0;  // 0 warning, 1 question, 2 error
    std::string text;

    static Complaint Refusal(std::string text) { return {.result = kRefused, .code = kRefusalCode, .text = text}; }
    static Complaint Failure(std::string text) { return {.result = E_FAIL, .kind = 2, .text = text}; }
};

inline constexpr int kKilledExitCode = 99;

struct Fault {
    std::string call;  // the entry point without prefix and version: "FazLogin", "LeListaProduto", "Inicializa"
    Complaint complaint = Complaint::Refusal("Operação recusada pelo ERP.");
    int after = 0;       // calls that still succeed first
    int times = -1;      // negative for ever
    bool kill = false;   // in place of the complaint, the calling process ends with kKilledExitCode
    bool crash = false;  // in place of the complaint, the library reads through a null pointer, as a broken one would
};

}  // namespace sim::erp
