// Storing coupons.

#include "data/services/cupom/ServidorCupomFiscal.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "base/Codigos.h"
#include "base/Trace.h"
#include "base/dates/CFChaveComposta.h"
#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/MsgArquivos.h"
#include "data/files/records/RegPsDocumentos.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/CFDadosPVDAVRelacaoCupom.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "data/services/MsgServicos.h"
#include "data/services/cupom/AgregacoesCupom.h"
#include "data/services/cupom/IndiceCOOs.h"
#include "data/services/cupom/IndiceCupons.h"

// What one store comes to.
struct CServidorCupomFiscal::Gravacao {
    uint32_t dia = 0;
    uint32_t posicao = 0;  // 0 appends
    bool novo = false;
    bool semEfeito = false;  // the stored coupon stays as it is, and nothing else moves but a lost twin
    bool repetido = false;   // a new coupon that the day already had
    REG_CF_CUPOM reg{};
    // The stored record, when the write changes it in place rather than storing new content.
    std::optional<REG_CF_CUPOM> lido;
};

namespace {

// Sales that no printer numbered.
bool EhSemCOO(uint8_t origem) {
    return origem == OrigemVenda::TelaRVM || origem == OrigemVenda::NotaAvulsa;
}

// The cancellation is news to the server and to the intranet, even if the sale was not.
void Cancela(REG_CF_CUPOM& reg, bool baseLocal) {
    reg.cSituacao = SituacaoCupom::Cancelado;
    reg.cIntegradoBaseCentral = !baseLocal;
    reg.ucIntegradoIntranetZafirela = 0;
}

// A position only addresses a coupon: what the caller sent must be the coupon stored there, or a day file taken for
// another, or a stale position, would change a sale that the caller never named.
bool EhOMesmoCupom(const REG_CF_CUPOM& gravado, const _REG_CF_CUPOMPS& cupom) {
    return gravado.ulPonteiroEmissorECF == cupom.ulPonteiroEmissorECF && gravado.ulNumeroCOO == cupom.ulNumeroCOO &&
           IndiceCupons::SerieDe(gravado.cTipoOrigem) == IndiceCupons::SerieDe(cupom.cTipoOrigem);
}

// What the sale fixed when it was closed, which a coupon sent again after a lost answer or a kill repeats as it was.
// What may change since is left out: the situation and who cancelled (a cancellation sent later), the links and flags
// that the server sets, and where the children and texts lie. Another till that was given the same COO by a cloned or
// misconfigured printer differs in the items, the money or the time.
bool EhAMesmaVenda(const REG_CF_CUPOM& gravado, const _REG_CF_CUPOMPS& cupom, const REG_CF_CUPOM& convertido) {
    const auto venda = [](const REG_CF_CUPOM& r) {
        return std::tuple(r.vVlrDescontoEspecial, r.vDescontoEspecialDigitado, r.vVlrDescontoCondicaoPgto,
                          r.vVlrAcrescimosCondicaoPagto, r.vVlrTotalDescontosItens, r.vVlrTotalAcrescimosItens,
                          r.vVlrTotalItens, r.vVlrTotalAPagar, r.vVlrTotalRecebido, r.vVlrTotalPis, r.vVlrTotalCofins,
                          r.ulChaveCompostaPVDAV, r.ulNumeroCOO, r.ulNumeroCCF, r.ulNumeroGNF, r.ulPonteiroEmissorECF,
                          r.ulDataMovimentacao, r.ulDataEmissao, r.ulHoraEmissao, r.ulPonteiroCliente,
                          r.ulPonteiroVendedor, r.ulPonteiroFilial, r.ulPonteiroTabelaPrecoProduto,
                          r.ulPonteiroTabelaPrecoServico, r.ulQuantItens, r.ulQuantPagamentos, r.ulQuantItemEspelho,
                          r.ulPonteiroUsuario, r.cTipoDescontoDigitado, r.cTipoOrigem, uint32_t{r.ulNumeroNotaManual},
                          uint32_t{r.ulDataEmissaoNotaManual}, r.cDescontoAutorizado, r.ucPossuiTrocoCartao);
    };
    // The counts of the children are the stored record's only once they are written.
    REG_CF_CUPOM enviado = convertido;
    enviado.ulQuantItens = cupom.ulQuantItens;
    enviado.ulQuantPagamentos = cupom.ulQuantPagamentos;
    enviado.ulQuantItemEspelho = cupom.ulQuantItemEspelho;
    return venda(gravado) == venda(enviado);
}

// What a printer numbered: neither a twin, which carries a handwritten invoice's number, nor a sale without a COO.
bool TemCOODaImpressora(uint8_t origem) {
    return !EhSemCOO(origem) && IndiceCupons::SerieDe(origem) == IndiceCupons::Serie::Impressora;
}

// A day that no calendar has would be filed where no search by date looks.
bool EhDiaValido(uint32_t dia) {
    return dia != 0 && CCFDataEx(dia).EhDataValida();
}

uint8_t TipoMovimento(const REG_CF_CUPOM& reg, bool novo) {
    using namespace TipoMovimentoEstoque;
    if (!novo)
        return reg.cSituacao == SituacaoCupom::Cancelado ? EstornoBaixa : 0;
    const bool estavaReservado = reg.cTipoOrigem == OrigemVenda::PreVenda && reg.ulChaveCompostaPVDAV != 0;
    return (reg.cSituacao == SituacaoCupom::Emitido ? Baixa : 0) | (estavaReservado ? EstornoPreBaixa : 0);
}

}  // namespace

HRESULT CServidorCupomFiscal::Grava(const Posicao& entrada, const _REG_CF_CUPOMPS& cupom, Posicao* saida) {
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(MarcaPublicando(tabela, CF_MARCA_CUPOM, "CServidorCupomFiscal::Grava"));
    CF_RETORNA_SE_FALHA(GravaUmCupom(entrada, cupom, *saida, tabela));
    CF_RETORNA_SE_FALHA(tabela.Conclui());
    if (cupom.cTipoOrigem != OrigemVenda::NotaAvulsa && !cupom.cOrigemCIC)
        EfetuaIntegracao({saida, 1});
    PublicaEstoqueAposOperacao();
    return S_OK;
}

HRESULT CServidorCupomFiscal::GravaLista(std::span<const _REG_CF_CUPOMPS> cupons, std::span<Posicao> posicoes) {
    // A list that a caller uses again must name only the coupons that this call stored.
    std::ranges::fill(posicoes, Posicao{});
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    if (cupons.empty())
        return S_OK;
    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(MarcaPublicando(tabela, CF_MARCA_CUPOM, "CServidorCupomFiscal::GravaLista"));
    CF_RETORNA_SE_FALHA(GravaLote(cupons.size(), CF_MARCA_CUPOM, {&tabela}, [&](size_t i) {
        Posicao posicao{};
        CF_RETORNA_SE_FALHA(GravaUmCupom({}, cupons[i], posicao, tabela));
        posicoes[i] = posicao;
        return S_OK;
    }));
    EfetuaIntegracao(posicoes);
    PublicaEstoqueAposOperacao();
    return S_OK;
}

// The coupon, its index and children and the stock that it moves are one operation: a kill or a failure at any of their
// writes leaves none of them, and the same coupon sent again stores them all. What completes it (the pre-sale that it
// took, a handwritten invoice's twin) is whole or absent too, but its failure keeps the coupon: it is reported, and the
// coupon sent again makes it then, as it does for a failure that may never heal and must not hold up the queue.
HRESULT CServidorCupomFiscal::GravaUmCupom(const Posicao& entrada, const _REG_CF_CUPOMPS& cupom, Posicao& saida,
                                           CCFArqBufferCupom& tabela) {
    CCFArqIntencao operacao;
    CF_RETORNA_SE_FALHA(operacao.Inicia(tabela, CF_MARCA_CUPOM));
    HRESULT complemento = S_OK;
    HRESULT hr = GravaCupomFiscal(entrada, cupom, saida, tabela, complemento);
    if (Succeeded(hr))
        hr = tabela.Sincroniza();
    if (Succeeded(hr))
        hr = operacao.Conclui();
    if (Failed(hr)) {
        // The table goes on serving the next coupon, and must measure its files again after an undo.
        std::ignore = tabela.Fechar();
        std::ignore = operacao.Desfaz();
        saida = {};
        return hr;
    }
    return complemento;
}

HRESULT CServidorCupomFiscal::Complementa(CCFArqBufferCupom& tabela, const std::function<HRESULT()>& passo) {
    CCFArqIntencao parte;
    CF_RETORNA_SE_FALHA(parte.Inicia(tabela, CF_MARCA_CUPOM));
    const HRESULT hr = passo();
    if (Succeeded(hr))
        return parte.Conclui();
    std::ignore = tabela.Fechar();
    // When the disk does not even let that be put back, the file's own repair does it before its next write.
    if (const HRESULT desfeito = parte.Desfaz(); Failed(desfeito))
        GravaTrace("O complemento de um cupom não foi desfeito (0x%08X)", desfeito);
    return hr;
}

// `cupom` is a shallow copy: its blocks stay the caller's.
HRESULT CServidorCupomFiscal::GravaCupomFiscal(Posicao entrada, _REG_CF_CUPOMPS cupom, Posicao& saida,
                                               CCFArqBufferCupom& tabela, HRESULT& complemento) {
    // Whatever stops the store before the coupon is found or written leaves the answer naming no coupon.
    saida = {};
    if (cupom.cTipoOrigem == OrigemVenda::NotaAvulsa) {
        if (entrada.ulDataPosicao != 0 || entrada.ulPosicao != 0)
            return Falha(Msg::ChamadaProibida);
        const CCFDataEx agora = CCFDataEx::Agora();
        cupom.ulPonteiroUsuario = GetUsuario();
        cupom.ulDataMovimentacao = cupom.ulDataEmissao = agora.GetData();
        cupom.ulHoraEmissao = agora.GetHora();
    }
    Gravacao gravacao{.dia = entrada.ulDataPosicao != 0 ? entrada.ulDataPosicao : cupom.ulDataMovimentacao,
                      .posicao = entrada.ulPosicao,
                      .novo = entrada.ulPosicao == 0};
    if (!EhDiaValido(gravacao.dia) || (gravacao.novo && !EhDiaValido(cupom.ulDataMovimentacao)))
        return E_INVALIDARG;
    PsToReg(cupom, GetBaseLocal(), &gravacao.reg);
    CF_RETORNA_SE_FALHA(gravacao.novo ? PreparaNovo(cupom, gravacao, tabela)
                                      : PreparaRegravacao(cupom, gravacao, tabela));

    if (!gravacao.semEfeito) {
        const bool acrescimo = !gravacao.lido && gravacao.posicao == 0;
        CF_RETORNA_SE_FALHA(gravacao.lido
                                ? IndiceCupons::Altera(tabela.cupons, gravacao.posicao, *gravacao.lido, gravacao.reg)
                                : IndiceCupons::Grava(tabela.cupons, gravacao.posicao, gravacao.reg));
        if (acrescimo && !GetBaseLocal() && TemCOODaImpressora(gravacao.reg.cTipoOrigem)) {
            CCFArqBufferIndiceCOO indice(*this, GetBaseLocal());
            CF_RETORNA_SE_FALHA(IndiceCOOs::Acrescenta(indice, gravacao.reg.ulPonteiroEmissorECF,
                                                       gravacao.reg.ulNumeroCOO, gravacao.dia, gravacao.posicao));
        }
    }
    CF_RETORNA_SE_FALHA(tabela.Sincroniza());
    if (gravacao.posicao != 0)
        saida = {.ulDataPosicao = gravacao.dia, .ulPosicao = gravacao.posicao};
    if (gravacao.semEfeito) {
        if (gravacao.repetido && Succeeded(complemento))
            complemento = Complementa(tabela, [&] { return CompletaRepetido(cupom, gravacao, tabela, complemento); });
        return S_OK;
    }

    // A cancellation found by the duplicate search changes the coupon in place and links nothing anew. The pre-sale
    // comes before the stock, whose lock is always taken after the pre-sales'.
    const bool gravadoInteiro = gravacao.novo || (cupom.cOrigemCIC && !gravacao.lido);
    if (!GetBaseLocal() && gravacao.reg.ulChaveCompostaPVDAV != 0 && gravadoInteiro && Succeeded(complemento))
        complemento = Complementa(tabela, [&] { return RelacionaPVDAV(gravacao); });
    if (!cupom.cOrigemCIC)
        CF_RETORNA_SE_FALHA(GravaMovimentacaoEstoque(gravacao.reg, gravacao.novo, tabela));
    if (!GetBaseLocal() && cupom.cTipoOrigem == OrigemVenda::NotaManual && Succeeded(complemento))
        complemento = Complementa(tabela, [&] { return GravaGemeoNotaManual(cupom, gravacao, tabela, complemento); });
    return S_OK;
}

HRESULT CServidorCupomFiscal::PreparaNovo(const _REG_CF_CUPOMPS& cupom, Gravacao& gravacao, CCFArqBufferCupom& tabela) {
    CF_RETORNA_SE_FALHA(tabela.Abrir(gravacao.dia, ModoArquivo::Gravacao));
    REG_CF_CUPOM gravado{};
    // A printer numbers each coupon once a day, whoever sends it: a second record would count the sale twice.
    if (!EhSemCOO(cupom.cTipoOrigem)) {
        CF_RETORNA_SE_FALHA(IndiceCupons::Procura(tabela.cupons, IndiceCupons::SerieDe(cupom.cTipoOrigem),
                                                  cupom.ulPonteiroEmissorECF, cupom.ulNumeroCOO, gravacao.posicao,
                                                  gravado));
    }
    if (gravacao.posicao == 0) {
        if (!GetBaseLocal() && TemCOODaImpressora(cupom.cTipoOrigem))
            CF_RETORNA_SE_FALHA(RecusaCOODeOutroDia(cupom, gravacao.dia));
        return GravaAgregacoes(cupom, gravacao.reg, tabela);
    }

    // Only the server meets two tills; a twin's number is a handwritten invoice's, which no printer gave.
    const bool daImpressora = IndiceCupons::SerieDe(cupom.cTipoOrigem) == IndiceCupons::Serie::Impressora;
    if (!GetBaseLocal() && daImpressora && !EhAMesmaVenda(gravado, cupom, gravacao.reg)) {
        GravaTrace("Cupom recusado: COO %u do emissor ECF %u, dia %u, já gravado na posição %u com outro conteúdo",
                   cupom.ulNumeroCOO, cupom.ulPonteiroEmissorECF, gravacao.dia, gravacao.posicao);
        gravacao.posicao = 0;
        return Falha(Msg::CupomComOutroConteudo);
    }
    gravacao.novo = false;
    gravacao.repetido = true;
    gravacao.reg = gravado;
    gravacao.lido = gravado;
    const bool cancelavel =
        gravado.cSituacao == SituacaoCupom::Emitido || gravado.cSituacao == SituacaoCupom::NotaFiscal;
    if (cancelavel && cupom.cSituacao == SituacaoCupom::Cancelado) {
        Cancela(gravacao.reg, GetBaseLocal());
        return S_OK;
    }
    // The first attempt may have failed between its write and its sync. Putting the same bytes back, seal included,
    // makes the coming sync cover them before the sender is told that it may forget the coupon.
    gravacao.semEfeito = true;
    return tabela.cupons.GravaRegistro(gravacao.posicao, &gravado);
}

// A printer numbers each coupon once over all its days, until its counter comes round: the COO on another day is a
// cloned or misconfigured printer's, or a till whose date is wrong, and the printer counted that sale only once.
HRESULT CServidorCupomFiscal::RecusaCOODeOutroDia(const _REG_CF_CUPOMPS& cupom, uint32_t dia) {
    CCFArqBufferIndiceCOO indice(*this, GetBaseLocal());
    std::vector<IndiceCOOs::Achado> achados;
    CF_RETORNA_SE_FALHA(IndiceCOOs::Procura(indice, cupom.ulPonteiroEmissorECF, cupom.ulNumeroCOO, achados));
    for (const IndiceCOOs::Achado& achado : achados) {
        if (achado.dia == dia || achado.deVoltaAnterior)
            continue;
        REG_CF_CUPOM gravado{};
        bool existe = false;
        CF_RETORNA_SE_FALHA(IndiceCOOs::LeCupom(indice, achado.dia, achado.posicao, gravado, existe));
        if (existe && !gravado.ucExcluido && gravado.ulPonteiroEmissorECF == cupom.ulPonteiroEmissorECF &&
            gravado.ulNumeroCOO == cupom.ulNumeroCOO && TemCOODaImpressora(gravado.cTipoOrigem)) {
            GravaTrace("Cupom recusado: COO %u do emissor ECF %u, dia %u, já gravado no dia %u, posição %u",
                       cupom.ulNumeroCOO, cupom.ulPonteiroEmissorECF, dia, achado.dia, achado.posicao);
            return Falha(Msg::COOGravadoEmOutroDia);
        }
    }
    return S_OK;
}

HRESULT CServidorCupomFiscal::PreparaRegravacao(const _REG_CF_CUPOMPS& cupom, Gravacao& gravacao,
                                                CCFArqBufferCupom& tabela) {
    CF_RETORNA_SE_FALHA(AbreExistente(tabela, gravacao.dia, gravacao.posicao, ModoArquivo::Gravacao));
    REG_CF_CUPOM gravado;
    CF_RETORNA_SE_FALHA(tabela.cupons.Le(gravacao.posicao, gravado));
    if (cupom.cTipoOrigem != OrigemVenda::TelaRVM && !EhOMesmoCupom(gravado, cupom))
        return Falha(Msg::OutroCupomNaPosicao);
    if (cupom.cOrigemCIC)
        return GravaAgregacoes(cupom, gravacao.reg, tabela);

    if (cupom.cTipoOrigem == OrigemVenda::TelaRVM) {
        if (gravado.ucExcluido)
            return Falha(Msg::RegistroExcluido);
        // A handwritten sale replaces its record whole, and a printer's coupon can only be cancelled.
        if (!EhSemCOO(gravado.cTipoOrigem))
            return Falha(Msg::DadosInvalidos);
        gravacao.reg.ulPonteiroFilial = gravado.ulPonteiroFilial;
        gravacao.reg.ulPonteiroEmissorECF = gravado.ulPonteiroEmissorECF;
        gravacao.reg.ulDataEmissao = gravado.ulDataEmissao;
        // The record stays in its day's file, which is where a search by date looks for it.
        gravacao.reg.ulDataMovimentacao = gravado.ulDataMovimentacao;
        return GravaAgregacoes(cupom, gravacao.reg, tabela);
    }

    gravacao.reg = gravado;
    gravacao.lido = gravado;
    // A cancelled coupon is never changed again, also when an invoice was issued for it since: a cancellation sent
    // again would return its stock a second time.
    if (gravado.cSituacao & SituacaoCupom::Cancelado) {
        gravacao.semEfeito = true;
        gravacao.posicao = 0;
    } else if (cupom.cSituacao == SituacaoCupom::Cancelado) {
        Cancela(gravacao.reg, GetBaseLocal());
    }
    return S_OK;
}

HRESULT CServidorCupomFiscal::RelacionaPVDAV(const Gravacao& gravacao) {
    CCFDadosPVDAVRelacaoCupom relacao;
    relacao.GetDados() = {.ulChaveCompostaPVDAV = gravacao.reg.ulChaveCompostaPVDAV,
                          .ulPonteiroCupom = gravacao.posicao,
                          .ulDataEmissaoCupom = gravacao.reg.ulDataMovimentacao,
                          .ulNumeroCOOCF = gravacao.reg.ulNumeroCOO,
                          .cFlagAlteracaoSituacao = SituacaoPVDAV::Adquirido,
                          .cValorAlteracaoSituacao = 1};
    return GetConexoes()->RelacionaPVDAVCupom(&relacao);
}

HRESULT CServidorCupomFiscal::GravaMovimentacaoEstoque(const REG_CF_CUPOM& reg, bool novo, CCFArqBufferCupom& tabela) {
    if (EhSemCOO(reg.cTipoOrigem) || reg.cTipoOrigem == OrigemVenda::TelaCupom)
        return S_OK;
    std::vector<REG_CF_CUPOM_ITEM> itens;
    CF_RETORNA_SE_FALHA(tabela.itens.LeLista(reg.ulPosicaoItens, reg.ulQuantItens, itens));
    CCFArray<CCFDadosMovimentacaoEstoque> movimentos;
    for (const REG_CF_CUPOM_ITEM& item : itens) {
        if (item.cTipoProdutoServico == TipoProdutoServico::Produto && !(item.cSituacaoItem & SituacaoItem::Cancelado))
            movimentos.Adiciona(NovaMovimentacaoEstoque(item.vQuantidade, item.ulPonteiroProdutoServicoChave,
                                                        TipoMovimento(reg, novo)));
    }
    return GetConexoes()->MovimentaSaldoEstoque(&movimentos, reg.ulPonteiroFilial);
}

// A first store whose completion failed has left the pre-sale open or the twin out, and the coupon sent again is then
// found as it is. Both are made now when they are missing: a pre-sale that names no coupon is linked, and the twin's
// own duplicate search finds it when it is there. The stock moved with the coupon, which is stored with it or not at
// all. What failed the first store for good, a pre-sale that cannot be read or a twin without a real day, would fail
// every resend as well and hold up the terminal's queue behind it: that is left as it is.
HRESULT CServidorCupomFiscal::CompletaRepetido(const _REG_CF_CUPOMPS& cupom, const Gravacao& gravacao,
                                               CCFArqBufferCupom& tabela, HRESULT& complemento) {
    if (GetBaseLocal() || (gravacao.reg.cSituacao & SituacaoCupom::Cancelado))
        return S_OK;
    bool vinculavel = true;
    if (const uint64_t chave = gravacao.reg.ulChaveCompostaPVDAV; chave != 0) {
        CCFArray<CCFDadosPVDAV> lidos;
        vinculavel = Succeeded(GetConexoes()->LePonteirosPVDAV({&chave, 1}, &lidos, LeituraPVDAV::Cabecalho)) &&
                     !lidos.IsEmpty() && lidos[0].GetDados().lNumeroSequencial != 0;
        if (vinculavel && lidos[0].GetPonteiroCF() == 0 && lidos[0].GetNumeroCOOCF() == 0)
            CF_RETORNA_SE_FALHA(RelacionaPVDAV(gravacao));
    }
    const bool gemeo = vinculavel && EhDiaValido(cupom.ulDataEmissaoNotaManual) &&
                       cupom.cTipoOrigem == OrigemVenda::NotaManual &&
                       gravacao.reg.cTipoOrigem == OrigemVenda::NotaManual;
    return gemeo ? GravaGemeoNotaManual(cupom, gravacao, tabela, complemento) : S_OK;
}

// A sale first made on a handwritten invoice is also kept under that invoice's own date and number.
HRESULT CServidorCupomFiscal::GravaGemeoNotaManual(_REG_CF_CUPOMPS cupom, const Gravacao& gravacao,
                                                   CCFArqBufferCupom& tabela, HRESULT& complemento) {
    cupom.cTipoOrigem = OrigemVenda::TelaCupom;
    cupom.ulDataEmissao = cupom.ulDataMovimentacao = cupom.ulDataEmissaoNotaManual;
    cupom.ulNumeroCOO = cupom.ulNumeroNotaManual;
    cupom.llChaveQuemGerou = CCFChaveComposta::DoCupomFiscal(gravacao.dia, gravacao.posicao);
    Posicao gemeo{};
    if (gravacao.novo || gravacao.semEfeito)
        return GravaCupomFiscal({}, cupom, gemeo, tabela, complemento);
    if (gravacao.reg.cSituacao != SituacaoCupom::Cancelado)
        return S_OK;

    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> achados;
    CF_RETORNA_SE_FALHA(BuscaPonteiros({.llChaveQuemGerou = cupom.llChaveQuemGerou,
                                        .ulNumeroCOOInicial = cupom.ulNumeroCOO,
                                        .ulNumeroCOOFinal = cupom.ulNumeroCOO,
                                        .ulDataMovimentacaoInicial = cupom.ulDataMovimentacao,
                                        .ulDataMovimentacaoFinal = cupom.ulDataMovimentacao,
                                        .ucDesconsiderarUsuarioFiliais = 1},
                                       &achados));
    if (achados.ulQuantidade != 1)
        return E_INVALIDARG;
    cupom.cOrigemCIC = 0;
    return GravaCupomFiscal(achados.pLista[0], cupom, gemeo, tabela, complemento);
}
