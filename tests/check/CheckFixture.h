#pragma once

#include <string>
#include <vector>

#include "check/CFCheckBase.h"
#include "check/CFCheckBuffer.h"
#include "tests/support/data/TestCompany.h"

// Runs one check on its own, as a facade would, and gives its messages as "<level> <text>".
// The messages of one run, with the files that they name.
inline CCFArray<CCFDadosTipoMensagem> RunCheckMessages(CCFCheckBase& check, const _REG_CF_FILTRO_CHECKPS& filter,
                                                       TestCompany& company, HRESULT* result = nullptr) {
    CCFCheckBuffer buffer;
    CCFArray<CCFDadosTipoMensagem> messages;
    buffer.SetBaseLocal(filter.ucBaseLocal == 1);
    EXPECT_EQ(buffer.Inicializa(TestCompany::Identity()), S_OK);
    check.SetConexoes(&company.Server());
    check.SetBaseLocal(filter.ucBaseLocal == 1);
    check.SetListaMensagens(&messages);
    check.SetBuffer(&buffer);
    EXPECT_EQ(check.Inicializa(TestCompany::Identity()), S_OK);
    const HRESULT hr = check.Executa(filter);
    if (result != nullptr)
        *result = hr;
    else
        EXPECT_EQ(hr, S_OK);
    return messages;
}

// Each message as its level and its text.
inline std::vector<std::string> AsLines(const CCFArray<CCFDadosTipoMensagem>& messages) {
    std::vector<std::string> lines;
    for (const CCFDadosTipoMensagem& message : messages)
        lines.push_back(std::to_string(message.GetTipoMensagem()) + " " + message.GetMensagem());
    return lines;
}

inline std::vector<std::string> RunCheck(CCFCheckBase& check, const _REG_CF_FILTRO_CHECKPS& filter,
                                         TestCompany& company, HRESULT* result = nullptr) {
    return AsLines(RunCheckMessages(check, filter, company, result));
}

// Those of one level.
inline std::vector<std::string> OfLevel(const std::vector<std::string>& lines, char level) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line[0] == level)
            found.push_back(line);
    return found;
}
