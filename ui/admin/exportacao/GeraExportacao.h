#pragma once

#include <cstdint>
#include <string_view>

#include "fiscal/exports/CFGeradorArquivoExportacaoBase.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// The end that both generation dialogs share: reads the export definition at `ponteiro`, has the generator write it
// with the parameters and reports the file. True when the file was written, after telling its name. Otherwise the
// connection's last error is shown as a warning when it has a message number, and a failure without one is fatal
// under `local` and `fonte`; a definition that cannot be read without one is told as not found.
bool GeraExportacao(CCFDialogEx& dialogo, CCFGeradorArquivoExportacaoBase& gerador, uint32_t ponteiro,
                    const CCFGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE& parametros, int32_t local,
                    std::string_view fonte);
