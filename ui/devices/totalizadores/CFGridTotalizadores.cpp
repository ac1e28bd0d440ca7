/*
 * Sets up a grid of two columns, a description and a right-aligned amount with two decimals, both
 * taken from the row record. The grid shows the list it owns, so code that changes that list has
 * to reload the grid.
 */
#include "ui/devices/totalizadores/CFGridTotalizadores.h"

#include <QColor>

#include "base/money/Moeda.h"
#include "base/text/CampoTexto.h"

namespace {

using enum AlinhamentoColuna;
using Linha = REG_PXTELA_TOTALIZADOR;

constexpr int kDecimais = 2;

}  // namespace

CCFGridTotalizadores::CCFGridTotalizadores()
    : CCFGridLista("GridTotalizadores",
                   {
                       {{"Forma Pagamento / Movimento Caixa", 200},
                        [](const Linha& linha) { return LeCampo(linha.szDescricao); }},
                       {{"Valor Acumulado", 100, Direita, TipoColuna::Valor, kDecimais},
                        [](const Linha& linha) { return FormataValorDecimais(linha.vValorAcumulado, kDecimais); }},
                   }) {
    SetListaRegistros(&m_lista);
}

// The invalid QColor() sets no colour, both for a row that adds to the total and for an index
// without a row.
QColor CCFGridTotalizadores::GetCorTexto(int32_t registro) {
    const Linha* linha = GetRegistro(registro);
    return linha != nullptr && linha->lSubtrai == 1 ? QColor(255, 0, 0) : QColor();
}
