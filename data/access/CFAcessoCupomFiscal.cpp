// The coupon service: coupons, cash movements and cheques.

#include <algorithm>

#include "base/Codigos.h"
#include "base/dates/CFChaveComposta.h"
#include "base/dates/CFDataEx.h"
#include "base/text/Mensagens.h"
#include "data/access/CFAcesso.h"
#include "data/access/CFOperacao.h"
#include "data/access/MsgAcessoDocumentos.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/services/MsgServicos.h"
#include "data/services/cupom/IZQCF_CupomFiscal.h"

using S = CServidorCupomFiscal;

namespace {

// Marks the elements that got a position, also when a later one failed. `recusado` receives the first that got none.
template <auto Funcao, class D, class Marca>
HRESULT EnviaComPosicoes(CCFOperacao operacao, CCFArray<D>* lista, Marca marca, size_t* recusado = nullptr) {
    // posicoes[i] answers for element i of the list. With positions 12, 9, 0 the first two
    // elements are marked and *recusado becomes 2. With no zero it becomes the number of
    // positions, which can equal the list's size, so a caller must check it before using it as an
    // index.
    std::vector<S::Posicao> posicoes;
    const HRESULT hr = operacao.Chama<Funcao>(lista, &posicoes);
    for (size_t i = 0; i < posicoes.size(); ++i) {
        if (posicoes[i].ulPosicao != 0)
            lista->GetAt(i).GetDados().*marca = 1;
    }
    if (recusado != nullptr)
        *recusado = std::ranges::find(posicoes, 0u, &S::Posicao::ulPosicao) - posicoes.begin();
    return hr;
}

// The refusals of a coupon that the printer's numbering says the server already holds.
bool EhCupomRecusado(HRESULT hr) {
    // Compares with the whole HRESULT that Falha gives for each message, so other failures, such
    // as a lost connection, are not reported as a refused coupon.
    return hr == Falha(Msg::CupomComOutroConteudo) || hr == Falha(Msg::COOGravadoEmOutroDia);
}

// The till's operator must learn which sale the server does not hold, and from which printer.
HRESULT RecusaCupom(CCFAcesso& acesso, const _REG_CF_CUPOMPS& cupom, HRESULT hr) {
    // Callers must test the result with EhCupomRecusado first: a code other than
    // COOGravadoEmOutroDia gets the text of CupomComOutroConteudo here.
    CCFDadosEmissorECF emissor;
    const bool lido =
        Succeeded(acesso.LeEmissorECF(cupom.ulPonteiroEmissorECF, &emissor, LeituraCadastro::Cabecalho)) &&
        !emissor.GetNumeroSerial().empty();
    // A printer that cannot be read, or has no serial number, is still named by its record:
    // pointer 7 gives "de registro 7".
    const std::string impressora =
        lido ? emissor.GetNumeroSerial() : "de registro " + std::to_string(cupom.ulPonteiroEmissorECF);
    const NumeroMensagem mensagem =
        hr == Falha(Msg::COOGravadoEmOutroDia) ? Msg::COOGravadoEmOutroDia : Msg::CupomComOutroConteudo;
    CCFDadosErro& erro = *acesso.GetUltimoErro();
    // The cleaning comes after LeEmissorECF, which runs on the same acesso, so whatever that read
    // may have left in the last error does not mix with the refusal.
    erro.Limpar();
    erro.SetHr(hr);
    erro.SetCodigoServidor(CodigoServidor::CupomFiscal);
    erro.SetCodigoErro(mensagem);
    erro.SetMensagemErro(PreencheMensagem(LeTextoMensagem(mensagem), impressora, cupom.ulNumeroCOO,
                                          CCFDataEx(cupom.ulDataMovimentacao).GetData("/")));
    // The refusal goes back as it came, even when the printer could not be read; that read only
    // changes the wording of the message.
    return hr;
}

}  // namespace

HRESULT CCFAcesso::BuscaPonteirosCupomFiscal(const _REG_CF_FILTRO_CUPOMPS& filtro,
                                             CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS>* lista) {
    return Operacao().Chama<&S::BuscaPonteiros>(filtro, lista);
}

HRESULT CCFAcesso::LePonteirosCupomFiscal(std::span<const _REG_CF_POSICAO_CUPOMPS> posicoes,
                                          CCFArray<CCFDadosCupom>* lista, uint32_t tipoLeitura) {
    CCFOperacao operacao = Operacao();
    if (!operacao.Presentes<S>(lista))
        return E_INVALIDARG;
    // Cleared before the empty request is answered, because that answer never reaches the service
    // and the caller would otherwise find its old coupons beside S_OK.
    lista->RemoveAll();
    return posicoes.empty() ? S_OK
                            : operacao.Chama<&S::LePonteiros>(posicoes, Saida(lista, ModoSaida::NaFalha), tipoLeitura);
}

HRESULT CCFAcesso::GravaCupomFiscal(CCFDadosCupom* dados) {
    CCFOperacao operacao = Operacao();
    if (!operacao.Presentes<S>(dados))
        return E_INVALIDARG;
    // A reference into the caller's record, so the key set at the end reaches the caller. It
    // dereferences dados, which is why Presentes has to come first.
    _REG_CF_CUPOMPS& cupom = dados->GetDados();
    // A coupon without a position goes with entrada all zero. saida is where the service puts the
    // position it used, and is read only after success.
    S::Posicao entrada{}, saida{};
    // A sale after midnight lies in the file of its movement day, where the date of issue would find another coupon;
    // the service refuses a position that holds another coupon.
    if (cupom.ulPosicao != 0) {
        // The day is the first of three that is not zero: the day of the position, the movement
        // day, the date of issue. A sale issued on the 2nd in the movement of the 1st, with
        // ulDataPosicao at 0, is sought on the 1st.
        const uint32_t dia = cupom.ulDataPosicao != 0 ? cupom.ulDataPosicao : cupom.ulDataMovimentacao;
        entrada = {dia != 0 ? dia : cupom.ulDataEmissao, cupom.ulPosicao};
    }
    if (const HRESULT hr = operacao.Chama<&S::Grava>(entrada, dados, &saida); Failed(hr))
        return EhCupomRecusado(hr) ? RecusaCupom(*this, cupom, hr) : hr;

    // A sale without a COO has nothing else by which its caller could find it again.
    const bool semCOO = cupom.cTipoOrigem == OrigemVenda::TelaRVM || cupom.cTipoOrigem == OrigemVenda::NotaAvulsa;
    // The key is made from the position just returned, so it cannot be set before the call. A key
    // that the coupon already has is kept, and on the local connection none is made.
    if (!m_conexaoLocal && semCOO && cupom.ulChaveCompostaCupomFiscal == 0)
        cupom.ulChaveCompostaCupomFiscal = CCFChaveComposta::DoCupomFiscal(saida.ulDataPosicao, saida.ulPosicao);
    // Any other success code of the service, S_FALSE for example, becomes S_OK here.
    return S_OK;
}

HRESULT CCFAcesso::GravaListaCupomFiscal(CCFArray<CCFDadosCupom>* lista) {
    // EnviaComPosicoes sets this on return. With positions 30, 31, 0 for a list of five it is 2,
    // and the message names the third coupon. The comparison with the list's size keeps GetAt in
    // range when no coupon was left without a position.
    size_t recusado = 0;
    const HRESULT hr = EnviaComPosicoes<&S::GravaLista>(Operacao().SoRemota(Msg::GravaListaCupomFiscalSoNoServidor),
                                                        lista, &_REG_CF_CUPOMPS::cIntegradoBaseCentral, &recusado);
    // The server stops at the refused coupon, the first that it did not take.
    if (EhCupomRecusado(hr) && recusado < static_cast<size_t>(lista->GetSize()))
        return RecusaCupom(*this, lista->GetAt(recusado).GetDados(), hr);
    // On a failure too, the coupons that got a position have cIntegradoBaseCentral at 1, so the
    // caller can tell them from the rest.
    return hr;
}

HRESULT CCFAcesso::GravarDadosNotaFiscal(const _REG_CF_POSICAO_CUPOMPS& posicao, const CCFDadosCupom* dados) {
    // A call refused by SoRemota also answers S_OK, so S_OK alone does not prove that the data was
    // recorded.
    return Operacao().SoRemota(Msg::GravarDadosNotaFiscalSoNoServidor).Chama<&S::GravarDadosNotaFiscal>(posicao, dados);
}

HRESULT CCFAcesso::LeUltimoCupomFiscal(uint32_t dataMovimentacao, uint32_t emissorECF, CCFDadosCupom* dados,
                                       uint32_t tipoLeitura) {
    return Operacao().Chama<&S::LeUltimoCupomFiscalEmitido>(dataMovimentacao, emissorECF, dados, tipoLeitura);
}

HRESULT CCFAcesso::BuscaCupomFiscal(const _REG_CF_FILTRO_CUPOMPS& filtro, CCFArray<CCFDadosCupom>* lista,
                                    uint32_t tipoLeitura) {
    return Operacao().Chama<&S::BuscaCupomFiscal>(filtro, lista, tipoLeitura);
}

HRESULT CCFAcesso::SetIntegracaoBaseServidorCupomFiscal(const CCFArray<CCFDadosCupom>* lista) {
    // This needs the local connection, while GravaListaCupomFiscal needs the server, so the two
    // cannot run over the same connection.
    return Operacao().SoLocal(Msg::SetIntegracaoCupomFiscalSoNaBaseLocal).Chama<&S::SetIntegracaoBaseServidor>(lista);
}

HRESULT CCFAcesso::GravaIntegracaoNotaFiscal(uint64_t chave, const CCFDadosCupomNotaFiscal* dados) {
    // The caller holds a 64-bit key but the service takes a position, so PosicaoDoCupom converts
    // it first. The next two methods do the same.
    return Operacao()
        .SoRemota(Msg::GravaIntegracaoNotaSoNoServidor)
        .Chama<&S::GravaIntegracaoNotaFiscal>(PosicaoDoCupom(chave), dados);
}

HRESULT CCFAcesso::GravaIntegracaoNFCe(uint64_t chave, const CCFDadosCupomNotaFiscal* dados) {
    return Operacao()
        .SoRemota(Msg::GravaIntegracaoNotaSoNoServidor)
        .Chama<&S::GravaIntegracaoNFCe>(PosicaoDoCupom(chave), dados);
}

HRESULT CCFAcesso::DesfazIntegracaoNotaFiscal(uint64_t chave) {
    return Operacao()
        .SoRemota(Msg::DesfazIntegracaoNotaFiscalSoNoServidor)
        .Chama<&S::DesfazIntegracaoNotaFiscal>(PosicaoDoCupom(chave));
}

HRESULT CCFAcesso::AcumulaMovimentoCaixa(const CCFDadosCupomMovimentoCaixa* dados) {
    // Neither SoRemota nor SoLocal is applied, so this runs on whichever road is connected, unlike
    // the list below, which needs the server.
    return Operacao().Chama<&S::AcumulaMovimentoCaixa>(dados);
}

HRESULT CCFAcesso::GravaListaMovimentoCaixa(CCFArray<CCFDadosCupomMovimentoCaixa>* lista) {
    // The helper only sets the mark to 1 and never clears it, so an element sent with the mark
    // already set does not lose it there when it gets no position. No index of the refused element
    // is asked for.
    return EnviaComPosicoes<&S::GravaListaMovimentoCaixa>(
        Operacao().SoRemota(Msg::GravaListaMovimentoCaixaSoNoServidor), lista,
        &_REG_CF_CUPOM_MOVIMENTO_CAIXAPS::cIntegradoBaseCentral);
}

HRESULT CCFAcesso::BuscaListaMovimentoCaixa(const _REG_CF_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro,
                                            CCFArray<CCFDadosCupomMovimentoCaixa>* lista) {
    return Operacao().Chama<&S::BuscaListaMovimentoCaixa>(filtro, Saida(lista, ModoSaida::SeHouver));
}

HRESULT CCFAcesso::SetIntegracaoBaseServidorMovimentoCaixa(const CCFArray<CCFDadosCupomMovimentoCaixa>* lista) {
    return Operacao()
        .SoLocal(Msg::SetIntegracaoMovimentoCaixaSoNaBaseLocal)
        .Chama<&S::SetIntegracaoBaseServidorMovimentoCaixa>(lista);
}

HRESULT CCFAcesso::RemoveCupomFiscal(const _REG_CF_POSICAO_CUPOMPS& posicao) {
    return Operacao().SoRemota(Msg::RemoveCupomFiscalSoNoServidor).Chama<&S::Remove>(posicao);
}

HRESULT CCFAcesso::SetIntegracaoBaseServidorCheque(const CCFArray<CCFDadosChequeRecebido>* lista) {
    return Operacao().SoLocal(Msg::SetIntegracaoChequeSoNaBaseLocal).Chama<&S::SetIntegracaoBaseServidorCheque>(lista);
}

HRESULT CCFAcesso::BuscaListaChequeRecebido(const _REG_CF_FILTRO_CHEQUE_RECEBIDOPS& filtro,
                                            CCFArray<CCFDadosChequeRecebido>* lista) {
    return Operacao().Chama<&S::BuscaListaChequeRecebido>(filtro, Saida(lista, ModoSaida::SeHouver));
}

HRESULT CCFAcesso::GravaListaRetiradaCheque(CCFArray<CCFDadosChequeRecebido>* lista) {
    // Only the server's answer may set cRetiradoBaseCentral, and only on the cheques that got a
    // position.
    if (!m_conexaoLocal)
        return EnviaComPosicoes<&S::GravaListaRetiradaCheque>(Operacao(), lista,
                                                              &_REG_CF_CHEQUE_RECEBIDOPS::cRetiradoBaseCentral);
    // The service method requires this argument, but the positions are dropped: a write in the
    // local base says nothing about the central one, so the cheques stay unmarked.
    std::vector<S::Posicao> posicoes;
    return Operacao().Chama<&S::GravaListaRetiradaCheque>(lista, &posicoes);
}

HRESULT CCFAcesso::BuscaListaValorFormaPagamento(const _REG_CF_FILTRO_VALOR_FORMA_PAGAMENTOPS& filtro,
                                                 CCFArray<CCFDadosValorFormaPagamento>* lista) {
    return Operacao().Chama<&S::BuscaListaValorFormaPagamento>(filtro, Saida(lista, ModoSaida::SeHouver));
}

HRESULT CCFAcesso::GravaIntegradoIntranetZafirela(const _REG_CF_LISTA_POSICAO_CUPOMPS* posicoes, uint8_t integrado) {
    // One value of integrado goes with the whole list, so coupons that need different values take
    // separate calls.
    return Operacao()
        .SoRemota(Msg::GravaIntegradoIntranetSoNoServidor)
        .Chama<&S::GravaIntegradoIntranetZafirela>(posicoes, integrado);
}

HRESULT CCFAcesso::AtualizaStatusIntegracaoCupomFiscal(
    std::span<const _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS> status) {
    // The whole span goes in one call with one HRESULT, which by itself does not say which entry
    // caused a failure.
    return Operacao().SoRemota(Msg::AtualizaStatusCupomFiscalSoNoServidor).Chama<&S::AtualizaStatusIntegracao>(status);
}
