/*
 * Defines the three columns of a rate grid, each with the function or getter that gives a record's
 * cell its text.
 */
#include "ui/devices/programacao/CFGridAliquotaEmissorECF.h"

#include "base/money/Moeda.h"

namespace {

using enum AlinhamentoColuna;
using Aliquota = CCFDadosEmissorECFAliquota;

// Shared by the column and its formatter, so that both use the same decimals.
constexpr int kDecimaisAliquota = 2;

std::string TextoTipo(const Aliquota& aliquota) {
    // Any other kind leaves the cell blank.
    switch (aliquota.GetTipoAliquota()) {
        case 0: return "ICMS";
        case 1: return "ISS";
        default: return {};
    }
}

}  // namespace

CCFGridAliquotaEmissorECF::CCFGridAliquotaEmissorECF()
    : CCFGridLista("GridAliquotaEmissorECF",
                   {
                       {{"Tipo", 80, Centro}, TextoTipo},
                       {{"Alíquota", 123, Direita, TipoColuna::Valor, kDecimaisAliquota},
                        [](const Aliquota& a) { return FormataValorDecimais(a.GetAliquota(), kDecimaisAliquota); }},
                       {{"Código", 80, Centro}, &Aliquota::GetCodigoAliquota},
                   }) {}
