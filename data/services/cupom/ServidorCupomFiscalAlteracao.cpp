// Changes in place: confirmations, invoice links, integration marks and removal.

#include "base/Codigos.h"
#include "base/dates/CFChaveComposta.h"
#include "data/files/MsgArquivos.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegPsDocumentos.h"
#include "data/services/cupom/IndiceCupons.h"
#include "data/services/cupom/ServidorCupomFiscal.h"

namespace {

using Posicao = _REG_CF_POSICAO_CUPOMPS;
using Status = _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS;

// Items are matched to their statuses by position in the list, not by any key. Items are rewritten
// here one by one, while the header fields change only in `reg`, which AlteraCupom writes
// afterwards.
HRESULT AplicaStatus(const Status& status, REG_CF_CUPOM& reg, CCFArqBufferCupom& tabela) {
    const auto statusItens = LeLista(status, &Status::pListaItemps);
    // A short list is refused before anything is written: 2 statuses for a coupon of 3 items give
    // E_INVALIDARG. A longer list passes, and its excess is ignored.
    if (statusItens.size() < reg.ulQuantItens)
        return E_INVALIDARG;
    for (uint32_t i = 0; i < reg.ulQuantItens; ++i) {
        REG_CF_CUPOM_ITEM lido;
        CF_RETORNA_SE_FALHA(tabela.itens.Le(reg.ulPosicaoItens + i, lido));
        // An item that already has the status is not written, so sending the same list again
        // rewrites no item.
        if (lido.cIntegradoEstoque == statusItens[i].cIntegradoEstoque)
            continue;
        REG_CF_CUPOM_ITEM item = lido;
        item.cIntegradoEstoque = statusItens[i].cIntegradoEstoque;
        CF_RETORNA_SE_FALHA(tabela.itens.RegravaAlterado(reg.ulPosicaoItens + i, lido, item));
    }
    // The key is replaced on every call, whereas the two header marks below change only when their
    // own cAtualiza flag asks for it.
    reg.ulChaveCompostaIntegracao = status.ulChaveCompostaIntegracao;
    if (status.cAtualizaIntegracaoFinanceiro)
        reg.cIntegradoFinanceiro = status.cIntegradoFinanceiro;
    if (status.cAtualizaIntegracaoEstoque)
        reg.cIntegradoEstoque = status.cIntegradoEstoque;
    return S_OK;
}

// A cancelled sale stays cancelled whatever document is linked to it later, or the books would count it again and a
// cancellation sent again would return its stock once more: an invoice issued in its place makes it "NF c/ CF
// Cancelado", and an NFC-e, an ERP's late one or a retry, leaves it as it was.
uint8_t SituacaoAposVinculo(uint8_t atual, uint8_t documento) {
    // Cancelado is tested as a bit, since combined situations carry it too. Without it the
    // document's situation replaces the old one entirely: an Emitido coupon linked to an NFC-e
    // becomes NFCe.
    if ((atual & SituacaoCupom::Cancelado) == 0)
        return documento;
    return documento == SituacaoCupom::NotaFiscal ? uint8_t{SituacaoCupom::NotaFiscalCupomCancelado} : atual;
}

}  // namespace

// Every change in place of a coupon comes through here: what it writes beside the header (its items, an invoice link)
// and the header are one operation.
HRESULT CServidorCupomFiscal::AlteraCupom(const Posicao& posicao, CCFArqBufferCupom& tabela, const Alteracao& altera) {
    // Takes no mark of its own, so the caller must have called Marca on `tabela`. Each position
    // opens its own day, which lets one table serve coupons of several days in turn.
    uint32_t registro = posicao.ulPosicao;
    CF_RETORNA_SE_FALHA(AbreExistente(tabela, posicao.ulDataPosicao, registro, ModoArquivo::Gravacao));
    return GravaEmOperacao(tabela, CF_MARCA_CUPOM, [&] {
        REG_CF_CUPOM lido;
        CF_RETORNA_SE_FALHA(tabela.cupons.Le(registro, lido));
        // `altera` works on a copy because IndiceCupons::Altera needs the record both as it was
        // read and as it is to be.
        REG_CF_CUPOM reg = lido;
        const HRESULT hr = altera(reg, tabela);
        CF_RETORNA_SE_FALHA(hr);
        // No change in place takes a cancellation back.
        if ((lido.cSituacao & SituacaoCupom::Cancelado) != 0 && (reg.cSituacao & SituacaoCupom::Cancelado) == 0)
            return E_UNEXPECTED;
        // S_FALSE ends here as S_OK: to the caller, a coupon deliberately left alone is a success.
        return hr == S_FALSE ? S_OK : IndiceCupons::Altera(tabela.cupons, registro, lido, reg);
    });
}

// The coupons of one call are changed together or not at all.
HRESULT CServidorCupomFiscal::AlteraCupons(std::span<const Posicao> posicoes, std::string_view origem,
                                           const Alteracao& altera) {
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_CUPOM, origem));
    // AlteraCupom runs an operation per coupon, and this outer one joins them: a failure at the
    // third coupon also takes back the first two.
    CF_RETORNA_SE_FALHA(GravaEmOperacao(tabela, CF_MARCA_CUPOM, [&] {
        for (const Posicao& posicao : posicoes)
            CF_RETORNA_SE_FALHA(AlteraCupom(posicao, tabela, altera));
        return S_OK;
    }));
    return tabela.Conclui();
}

// Coupons are confirmed one by one, with no outer operation to join them as in AlteraCupons.
HRESULT CServidorCupomFiscal::SetIntegracaoBaseServidor(std::span<const _REG_CF_CUPOMPS> cupons) {
    CF_RETORNA_SE_FALHA(VerificaNaBaseLocal());
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_CUPOM, "CServidorCupomFiscal::SetIntegracaoBaseServidor"));
    for (const _REG_CF_CUPOMPS& enviado : cupons) {
        if (!enviado.cIntegradoBaseCentral)
            continue;
        CF_RETORNA_SE_FALHA(AlteraCupom({enviado.ulDataPosicao, enviado.ulPosicao}, tabela, [&](auto& reg, auto&) {
            reg.cIntegradoBaseCentral = 1;
            // The situation is what tells whether the coupon changed since it was sent. One sent
            // as Emitido and cancelled meanwhile gives S_FALSE, so the mark set on the copy is
            // dropped and the cancellation is still sent.
            return reg.cSituacao == enviado.cSituacao ? S_OK : S_FALSE;
        }));
    }
    return tabela.Conclui();
}

HRESULT CServidorCupomFiscal::SetIntegracaoBaseServidorMovimentoCaixa(
    std::span<const _REG_CF_CUPOM_MOVIMENTO_CAIXAPS> movimentos) {
    CF_RETORNA_SE_FALHA(VerificaNaBaseLocal());
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_CUPOM, "CServidorCupomFiscal::SetIntegracaoBaseServidorMovimentoCaixa"));
    for (const _REG_CF_CUPOM_MOVIMENTO_CAIXAPS& enviado : movimentos) {
        // A day without files has nothing to confirm and is passed over, so it does not stop the
        // rest of the list.
        if (!enviado.cIntegradoBaseCentral || !tabela.ExisteArquivo(enviado.ulData))
            continue;
        CF_RETORNA_SE_FALHA(tabela.Abrir(enviado.ulData, ModoArquivo::Gravacao));
        // The movement is found by type, printer and amount, not by position. The amount also
        // detects change: if 150.00 was sent and the till has since reached 180.00, nothing
        // matches and the new total stays pending.
        CF_RETORNA_SE_FALHA(tabela.movimentosCaixa.Percorre([&](uint32_t posicao, REG_CF_CUPOM_MOVIMENTO_CAIXA& reg) {
            if (reg.cTipo != enviado.cTipo || reg.ulPonteiroECF != enviado.ulPonteiroECF ||
                reg.vVlrAcumulado != enviado.vVlrAcumulado)
                return S_OK;
            reg.cIntegradoBaseCentral = 1;
            return tabela.movimentosCaixa.Regrava(posicao, reg);
        }));
    }
    return tabela.Conclui();
}

HRESULT CServidorCupomFiscal::SetIntegracaoBaseServidorCheque(std::span<const _REG_CF_CHEQUE_RECEBIDOPS> cheques) {
    CF_RETORNA_SE_FALHA(VerificaNaBaseLocal());
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_CUPOM, "CServidorCupomFiscal::SetIntegracaoBaseServidorCheque"));
    // Nothing is compared with what was sent, unlike coupons and movements: the position alone
    // picks the cheque to mark.
    for (const _REG_CF_CHEQUE_RECEBIDOPS& enviado : cheques) {
        if (!enviado.cRetiradoBaseCentral)
            continue;
        CF_RETORNA_SE_FALHA(
            AbreExistente(tabela, enviado.ulDataPosicao, enviado.ulPosicaoCheque, ModoArquivo::Gravacao));
        CF_RETORNA_SE_FALHA(
            tabela.cheques.Altera(enviado.ulPosicaoCheque, [](auto& reg) { reg.cRetiradoBaseCentral = 1; }));
    }
    return tabela.Conclui();
}

HRESULT CServidorCupomFiscal::GravarDadosNotaFiscal(const Posicao& posicao, const _REG_CF_CUPOMPS& cupom) {
    return AlteraCupons({&posicao, 1}, "CServidorCupomFiscal::GravarDadosNotaFiscal", [&](auto& reg, auto&) {
        // An exact comparison, not a bit test: a coupon that is cancelled or already linked to a
        // document is refused.
        if (reg.cSituacao != SituacaoCupom::Emitido)
            return Falha(Msg::DadosInvalidos);
        reg.ulPonteiroCliente = cupom.ulPonteiroCliente;
        // A registered customer drops the pointer to the typed data, so the coupon never points to
        // both. With a zero customer the typed data stays.
        if (reg.ulPonteiroCliente != 0)
            reg.ulPosicaoDadosCliente = 0;
        return S_OK;
    });
}

HRESULT CServidorCupomFiscal::Remove(const Posicao& posicao) {
    return AlteraCupons({&posicao, 1}, "CServidorCupomFiscal::Remove", [](auto& reg, auto&) {
        // Only the flag changes. The record and its items keep their positions, so pointers to
        // them still hold.
        reg.ucExcluido = 1;
        return S_OK;
    });
}

HRESULT CServidorCupomFiscal::GravaIntegracaoNotaFiscal(const Posicao& posicao,
                                                        const _REG_CF_CUPOM_NOTA_FISCALPS& nota) {
    return VinculaNota(posicao, nota, SituacaoCupom::NotaFiscal, "CServidorCupomFiscal::GravaIntegracaoNotaFiscal");
}

HRESULT CServidorCupomFiscal::GravaIntegracaoNFCe(const Posicao& posicao, const _REG_CF_CUPOM_NOTA_FISCALPS& nota) {
    return VinculaNota(posicao, nota, SituacaoCupom::NFCe, "CServidorCupomFiscal::GravaIntegracaoNFCe");
}

// Shared by both kinds of document, which differ only in the situation they ask for.
// cGerouNotaFiscal is set even when a cancelled coupon keeps its situation.
HRESULT CServidorCupomFiscal::VinculaNota(const Posicao& posicao, const _REG_CF_CUPOM_NOTA_FISCALPS& nota,
                                          uint8_t situacao, std::string_view origem) {
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    return AlteraCupons({&posicao, 1}, origem, [&](REG_CF_CUPOM& reg, CCFArqBufferCupom& tabela) {
        REG_CF_CUPOM_NOTA_FISCAL vinculo;
        PsToReg(nota, &vinculo);
        reg.cGerouNotaFiscal = 1;
        reg.cSituacao = SituacaoAposVinculo(reg.cSituacao, situacao);
        // The link is appended first because the header needs its position, and synchronised
        // before AlteraCupom writes the header that points to it. If either step fails, the header
        // is not rewritten.
        CF_RETORNA_SE_FALHA(tabela.notasFiscais.AcrescentaLista({vinculo}, reg.ulPosicaoNotaFiscal));
        return tabela.Sincroniza();
    });
}

HRESULT CServidorCupomFiscal::DesfazIntegracaoNotaFiscal(const Posicao& posicao) {
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    return AlteraCupons({&posicao, 1}, "CServidorCupomFiscal::DesfazIntegracaoNotaFiscal", [](auto& reg, auto&) {
        // Undoing twice is harmless: the second call finds no invoice bit and succeeds without
        // writing.
        if (!(reg.cSituacao & SituacaoCupom::NotaFiscal))
            return S_FALSE;
        // NotaFiscalCupomCancelado goes back to Cancelado and a plain NotaFiscal to Emitido.
        // Dropping the cancellation here would make AlteraCupom return E_UNEXPECTED.
        reg.cSituacao = reg.cSituacao & SituacaoCupom::Cancelado ? SituacaoCupom::Cancelado : SituacaoCupom::Emitido;
        reg.cGerouNotaFiscal = 0;
        reg.ulPosicaoNotaFiscal = 0;
        return S_OK;
    });
}

HRESULT CServidorCupomFiscal::AtualizaStatusIntegracao(std::span<const Status> status) {
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_CUPOM, "CServidorCupomFiscal::AtualizaStatusIntegracao"));
    return GravaLote(status.size(), CF_MARCA_CUPOM, {&tabela}, [&](size_t i) {
        // The coupon's day and record come from the composite key in the status. The table
        // captured by the inner lambda is the one AlteraCupom has just opened on that day.
        return AlteraCupom(PosicaoDoCupom(status[i].ulChaveCompostaCupomFiscal), tabela,
                           [&](auto& reg, auto&) { return AplicaStatus(status[i], reg, tabela); });
    });
}

HRESULT CServidorCupomFiscal::GravaIntegradoIntranetZafirela(const _REG_CF_LISTA_POSICAO_CUPOMPS& posicoes,
                                                             uint8_t integrado) {
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    // The value is stored as given, so a zero clears the mark. One position that fails leaves the
    // whole list unmarked.
    return AlteraCupons(LeLista(posicoes, &_REG_CF_LISTA_POSICAO_CUPOMPS::pLista),
                        "CServidorCupomFiscal::GravaIntegradoIntranetZafirela", [&](auto& reg, auto&) {
                            reg.ucIntegradoIntranetZafirela = integrado;
                            return S_OK;
                        });
}
