/*
 * Stores and loads what hangs from a coupon record: its items, payments, customer data, invoice,
 * mirror items and texts, and their own children. Two functors, one writing and one reading, have
 * an overload for each record type with children and pass themselves to the list helpers, so the
 * tree is walked from the coupon down. Parent records keep only positions, counts and text keys,
 * which the writer fills in and the reader follows. Both sides must therefore pair the same table
 * with the same fields. The first failure ends the walk.
 */
#include "data/services/cupom/AgregacoesCupom.h"

#include "data/files/records/RegPsDocumentos.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/services/ListasGravadas.h"

namespace {

using Cupom = _REG_CF_CUPOMPS;
using Item = _REG_CF_CUPOM_ITEMPS;
using Pagamento = _REG_CF_CUPOM_PAGAMENTOPS;
using Forma = _REG_CF_CUPOM_FORMA_PAGAMENTOPS;
using Cheque = _REG_CF_CUPOM_CHEQUEPS;

// Pairs each text of a cheque in memory with the record field that holds its key. Writer and
// reader both loop over this table, so a text added here is stored and loaded without touching
// either.
constexpr std::pair<char * Cheque::*, int64_t REG_CF_CUPOM_CHEQUE::*> kTextosCheque[] = {
    {&Cheque::pMensagem, &REG_CF_CUPOM_CHEQUE::ulChaveMensagem},
    {&Cheque::pNomeTitular, &REG_CF_CUPOM_CHEQUE::ulChaveNomeTitular},
    {&Cheque::pNomeFavorecido, &REG_CF_CUPOM_CHEQUE::ulChaveNomeFavorecido},
};

// Each call writes the children of one record.
struct Gravador {
    // Borrowed from the caller, who must have opened the day that the coupon belongs to.
    CCFArqBufferCupom& tabela;

    // Only `reg` in memory is changed, so the caller must write it afterwards. A coupon stored
    // again gets new children as well, and the ones its earlier record pointed to are not touched
    // here.
    HRESULT operator()(const Cupom& cupom, REG_CF_CUPOM* reg) const {
        CF_RETORNA_SE_FALHA(
            AcrescentaFilhos(tabela.itens, cupom, &Cupom::pListaItens, reg->ulPosicaoItens, reg->ulQuantItens, *this));
        CF_RETORNA_SE_FALHA(AcrescentaFilhos(tabela.pagamentos, cupom, &Cupom::pListaPagamentos,
                                             reg->ulPosicaoPagamentos, reg->ulQuantPagamentos, *this));
        CF_RETORNA_SE_FALHA(GravaDadosCliente(tabela, reg->ulPosicaoDadosCliente, cupom, &Cupom::pDadosCliente));
        CF_RETORNA_SE_FALHA(
            AcrescentaFilho(tabela.notasFiscais, cupom, &Cupom::pDadosNotaFiscal, reg->ulPosicaoNotaFiscal));
        // Derived from the position that the step above has just set, so it must stay after it:
        // position 7 gives 1, position 0 gives 0.
        reg->cGerouNotaFiscal = reg->ulPosicaoNotaFiscal != 0;
        CF_RETORNA_SE_FALHA(AcrescentaFilhos(tabela.espelhos, cupom, &Cupom::pListaItemEspelho,
                                             reg->ulPosicaoItemEspelho, reg->ulQuantItemEspelho));
        CF_RETORNA_SE_FALHA(GravaTextoAparado(tabela.textos, reg->ulChaveMensagem, cupom, &Cupom::pMensagem));
        return GravaTextoAparado(tabela.textos, reg->ulChaveMD5Emissor, cupom, &Cupom::pMD5_Emissor);
    }

    HRESULT operator()(const Item& item, REG_CF_CUPOM_ITEM* reg) const {
        CF_RETORNA_SE_FALHA(AcrescentaFilho(tabela.lotes, item, &Item::pLote, reg->ulPosicaoLote));
        return GravaTextoAparado(tabela.textos, reg->ulChaveComplemento, item, &Item::pComplemento);
    }

    HRESULT operator()(const Pagamento& pagamento, REG_CF_CUPOM_PAGAMENTO* reg) const {
        CF_RETORNA_SE_FALHA(AcrescentaFilhos(tabela.parcelas, pagamento, &Pagamento::pListaParcelas,
                                             reg->ulPosicaoParcelas, reg->ulQuantParcelas));
        return AcrescentaFilhos(tabela.formasPagto, pagamento, &Pagamento::pListaFormaPagamento,
                                reg->ulPosicaoFormaPagamento, reg->ulQuantFormaPagamento, *this);
    }

    HRESULT operator()(const Forma& forma, REG_CF_CUPOM_FORMA_PAGAMENTO* reg) const {
        // The count fields in this record are not named after their positions, so check the pairs
        // against the reader when changing either.
        CF_RETORNA_SE_FALHA(AcrescentaFilhos(tabela.indicesParcela, forma, &Forma::pListaIndiceParcela,
                                             reg->ulPosicaoIndiceParcela, reg->ulQuantIndiceParcelaPagto));
        CF_RETORNA_SE_FALHA(AcrescentaFilhos(tabela.transacoesTEF, forma, &Forma::pListaRetornoTEF,
                                             reg->ulPosicaoRetornoTEF, reg->ulQuantDadosRetornoTEF));
        // A single child has a position but no count. It still takes the functor, because a cheque
        // has texts of its own to write.
        return AcrescentaFilho(tabela.cheques, forma, &Forma::pDadosCheque, reg->ulPosicaoCheque, *this);
    }

    HRESULT operator()(const Cheque& cheque, REG_CF_CUPOM_CHEQUE* reg) const {
        for (const auto& [texto, ponteiro] : kTextosCheque)
            CF_RETORNA_SE_FALHA(GravaTextoAparado(tabela.textos, reg->*ponteiro, cheque, texto));
        return S_OK;
    }
};

// Each call reads the children of one record.
struct Leitor {
    CCFArqBufferCupom& tabela;
    // Takes a part's flag and its stored position or key, and its result stands in for that
    // position in the read. This is how the requested parts are chosen without a branch at each
    // one.
    PartesPedidas se;

    HRESULT operator()(const REG_CF_CUPOM& reg, Cupom* cupom) const {
        using namespace LeituraCupom;
        CF_RETORNA_SE_FALHA(
            LeFilhos(tabela.itens, se(Itens, reg.ulPosicaoItens), reg.ulQuantItens, cupom, &Cupom::pListaItens, *this));
        CF_RETORNA_SE_FALHA(LeFilhos(tabela.pagamentos, se(Pagamentos, reg.ulPosicaoPagamentos), reg.ulQuantPagamentos,
                                     cupom, &Cupom::pListaPagamentos, *this));
        CF_RETORNA_SE_FALHA(
            LeDadosCliente(tabela, se(DadosCliente, reg.ulPosicaoDadosCliente), cupom, &Cupom::pDadosCliente));
        // The count is a constant 1 even for a coupon without an invoice, so only the position can
        // tell that there is none.
        CF_RETORNA_SE_FALHA(
            LeFilhos(tabela.notasFiscais, se(NotaFiscal, reg.ulPosicaoNotaFiscal), 1, cupom, &Cupom::pDadosNotaFiscal));
        CF_RETORNA_SE_FALHA(
            LeArquivoDinamico(tabela.textos, se(Mensagem, reg.ulChaveMensagem), cupom, &Cupom::pMensagem));
        CF_RETORNA_SE_FALHA(LeFilhos(tabela.espelhos, se(Espelho, reg.ulPosicaoItemEspelho), reg.ulQuantItemEspelho,
                                     cupom, &Cupom::pListaItemEspelho));
        return LeArquivoDinamico(tabela.textos, se(MD5Emissor, reg.ulChaveMD5Emissor), cupom, &Cupom::pMD5_Emissor);
    }

    HRESULT operator()(const REG_CF_CUPOM_ITEM& reg, Item* item) const {
        CF_RETORNA_SE_FALHA(LeFilhos(tabela.lotes, se(LeituraCupom::Lotes, reg.ulPosicaoLote), 1, item, &Item::pLote));
        return LeArquivoDinamico(tabela.textos, se(LeituraCupom::Complementos, reg.ulChaveComplemento), item,
                                 &Item::pComplemento);
    }

    HRESULT operator()(const REG_CF_CUPOM_PAGAMENTO& reg, Pagamento* pagamento) const {
        CF_RETORNA_SE_FALHA(LeFilhos(tabela.parcelas, se(LeituraCupom::Parcelas, reg.ulPosicaoParcelas),
                                     reg.ulQuantParcelas, pagamento, &Pagamento::pListaParcelas));
        return LeFilhos(tabela.formasPagto, se(LeituraCupom::FormasPagamento, reg.ulPosicaoFormaPagamento),
                        reg.ulQuantFormaPagamento, pagamento, &Pagamento::pListaFormaPagamento, *this);
    }

    // Runs only for payment forms that were read, which in turn needs their payments to be read.
    // Asking for the cheques or the TEF data has no effect on a payment whose forms were not
    // loaded.
    HRESULT operator()(const REG_CF_CUPOM_FORMA_PAGAMENTO& reg, Forma* forma) const {
        CF_RETORNA_SE_FALHA(LeFilhos(tabela.indicesParcela,
                                     se(LeituraCupom::IndicesParcela, reg.ulPosicaoIndiceParcela),
                                     reg.ulQuantIndiceParcelaPagto, forma, &Forma::pListaIndiceParcela));
        CF_RETORNA_SE_FALHA(LeFilhos(tabela.transacoesTEF, se(LeituraCupom::TEF, reg.ulPosicaoRetornoTEF),
                                     reg.ulQuantDadosRetornoTEF, forma, &Forma::pListaRetornoTEF));
        // A lambda rather than an overload, because the cheque's position is known only to the
        // form that points to it: a form with ulPosicaoCheque 12 yields a cheque with ulPosicao
        // 12. The texts are not filtered by part and come with the cheque.
        const auto leCheque = [&](const REG_CF_CUPOM_CHEQUE& gravado, Cheque* cheque) {
            cheque->ulPosicao = reg.ulPosicaoCheque;
            for (const auto& [texto, ponteiro] : kTextosCheque)
                CF_RETORNA_SE_FALHA(LeArquivoDinamico(tabela.textos, gravado.*ponteiro, cheque, texto));
            return S_OK;
        };
        return LeFilhos(tabela.cheques, se(LeituraCupom::Cheques, reg.ulPosicaoCheque), 1, forma, &Forma::pDadosCheque,
                        leCheque);
    }
};

}  // namespace

// On failure, children already appended are not taken back here; undoing them is left to the
// operation that the caller has open.
HRESULT GravaAgregacoes(const _REG_CF_CUPOMPS& cupom, REG_CF_CUPOM& reg, CCFArqBufferCupom& tabela) {
    CF_RETORNA_SE_FALHA(Gravador{tabela}(cupom, &reg));
    // Puts the children on disk ahead of the record that points to them. The caller syncs again
    // after writing that record.
    return tabela.Sincroniza();
}

// Fills only the children and texts; the coupon's plain fields are not copied from `reg` here.
// After a failure `cupom` may be partly filled.
HRESULT LeAgregacoes(const REG_CF_CUPOM& reg, _REG_CF_CUPOMPS* cupom, uint32_t tipoLeitura, CCFArqBufferCupom& tabela) {
    return Leitor{tabela, {tipoLeitura}}(reg, cupom);
}
