#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "printer/RegistrosImpressora.h"

class CCFAcessoECF;
class CCFBaseParaRotinas;
class CCFControleArquivosECF;
class CCFEditData;
class CCFEditValor;

// What the fiscal menu's screens share about the printer access.

// Shows, as a warning, the reason that `rotina` left in its connection, in the error's own text where it has one.
// Always false, for `return`.
bool ExibeUltimoErro(CCFBaseParaRotinas& rotina);

// A printer access of its own for a screen, on the screen's connection, for its company, user and session, with the
// printer open and, unless `somenteSerial`, checked as this installation's. Null, after a message, when the printer
// can't be used; a failure to start the object is fatal at `local`.
std::unique_ptr<CCFAcessoECF> InstanciaAcessoECF(CCFBaseParaRotinas& tela, bool somenteSerial, int32_t local);

// The file control of a screen, over the access and on its connection, started for the screen's company, user and
// session; a failure to start it is fatal.
std::unique_ptr<CCFControleArquivosECF> CriaControleArquivosECF(CCFAcessoECF& acesso, CCFBaseParaRotinas& tela);

// Tells that a file was generated, as `texto` says, filled with its name, and that the ERP wrote it: files that the
// ERP writes follow its layout and lie where it puts them.
void ExibeArquivoGravadoPeloTalvo(std::string_view texto);

// The range that a screen chose; none when no kind of range is checked.
struct IntervaloMenuFiscal {
    uint32_t primeiro = 0;
    uint32_t ultimo = 0;
    std::optional<TipoIntervalo> tipo;
};

// The period, when it is by dates, or else the range of COO numbers, as the printer's files need it; false after a
// warning.
bool CriticaIntervaloMenuFiscal(bool porData, CCFEditData& dataInicial, CCFEditData& dataFinal,
                                CCFEditValor& numeroInicial, CCFEditValor& numeroFinal);

// Has the printer write one of its text files, and tells the user its name or why it failed.
using GeracaoArquivoECF = bool (CCFControleArquivosECF::*)(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                           std::string& arquivo);
void GeraArquivoMenuFiscal(CCFAcessoECF& acesso, CCFControleArquivosECF& arquivos, GeracaoArquivoECF geracao,
                           const IntervaloMenuFiscal& intervalo);
