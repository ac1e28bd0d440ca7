#pragma once

// The rule tables of the coupon family, one per stored record of the day's group, in the order in which each record's
// rules run, and the kinds of day file in the order of a month's run.

#include <span>
#include <string_view>

#include "check/RegrasVerificacao.h"
#include "data/files/DescricaoArquivo.h"

namespace Verificacao {

extern const TabelaRegras kCupom;
extern const TabelaRegras kCupomTotais;  // run only for a coupon whose state is not "cancelled before its end"
extern const TabelaRegras kCupomEspelho;
extern const TabelaRegras kCupomItem;
extern const TabelaRegras kCupomItemLote;
extern const TabelaRegras kCupomPagamento;
extern const TabelaRegras kCupomParcela;
extern const TabelaRegras kCupomFormaPagto;
extern const TabelaRegras kCupomIndiceParcelaPagto;
extern const TabelaRegras kCupomTEF;
extern const TabelaRegras kCupomCheque;
extern const TabelaRegras kCupomChequeRetirada;  // run only for a cheque that was withdrawn
extern const TabelaRegras kCupomDadosCliente;
extern const TabelaRegras kCupomNotaFiscal;
extern const TabelaRegras kCupomMovimentoCaixa;

struct ArquivoCupom {
    std::string_view rotulo;
    const DescricaoArquivo* descricao;
    const TabelaRegras* regras;
};
std::span<const ArquivoCupom> ArquivosCupom();

}  // namespace Verificacao
