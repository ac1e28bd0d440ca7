// Storing pre-sales and DAVs, and changing their state.

#include "data/services/pvdav/ServidorPVDAV.h"

#include "base/Codigos.h"
#include "base/Trace.h"
#include "base/dates/CFChaveComposta.h"
#include "base/money/Moeda.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/MsgArquivos.h"
#include "data/files/records/RegPsDocumentos.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/integracao/PedidoIntegracao.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "data/services/MsgServicos.h"
#include "data/services/pvdav/AgregacoesPVDAV.h"

namespace {

// The kinds that are numbered together in a branch, and the number after which they start again.
struct Sequencia {
    uint8_t tipos;
    int64_t maximo;
};
constexpr Sequencia kSequenciaPreVenda{TipoPVDAV::PreVenda, 9'999'999'999};
constexpr Sequencia kSequenciaDAV{TipoPVDAV::DAV | TipoPVDAV::DAVOS, 9'999'999'999'999};

// What a rewrite cannot change.
void Preserva(const REG_CF_PVDAV& gravado, REG_CF_PVDAV& reg) {
    reg.lNumeroSequencial = gravado.lNumeroSequencial;
    reg.ulPonteiroFilial = gravado.ulPonteiroFilial;
    reg.ulPonteiroCF = gravado.ulPonteiroCF;
    reg.ulDataEmissaoCF = gravado.ulDataEmissaoCF;
    reg.ulPonteiroCNF = gravado.ulPonteiroCNF;
    reg.ulDataEmissaoCNF = gravado.ulDataEmissaoCNF;
    reg.ulChaveAgrupadorPVDAV = gravado.ulChaveAgrupadorPVDAV;
    reg.ulPosicaoRelacionamentos = gravado.ulPosicaoRelacionamentos;
    reg.ulQtdRelacionamentos = gravado.ulQtdRelacionamentos;
    reg.ulDataGravacao = gravado.ulDataGravacao;
    reg.ulHoraGravacao = gravado.ulHoraGravacao;
    reg.ulPonteiroQuemGerou = gravado.ulPonteiroQuemGerou;
    reg.ulMesAnoQuemGerou = gravado.ulMesAnoQuemGerou;
    reg.cModuloQuemGerou = gravado.cModuloQuemGerou;
    reg.ulPosicaoInfoDAVOS = gravado.ulPosicaoInfoDAVOS;
    // A save that cancels keeps the marks of the stored document's printing, in the same write.
    reg.cSituacao =
        reg.cSituacao == SituacaoPVDAV::Cancelado
            ? NovaSituacaoPVDAV(gravado.cSituacao & (SituacaoPVDAV::ImpressoECF | SituacaoPVDAV::ImpressoPDF),
                                SituacaoPVDAV::Cancelado, true)
            : gravado.cSituacao;
}

// The stock follows what the document holds, from what its stored form held: a save sent again as it was, because its
// answer was lost, moves nothing.
CCFArray<CCFDadosMovimentacaoEstoque> MovimentacaoEstoque(const std::map<uint32_t, CURRENCY>& reservado,
                                                          const std::map<uint32_t, CURRENCY>& documento) {
    std::map<uint32_t, CURRENCY> diferencas = documento;
    for (const auto& [produto, quantidade] : reservado)
        diferencas[produto] -= quantidade;
    CCFArray<CCFDadosMovimentacaoEstoque> movimentos;
    for (const auto& [produto, diferenca] : diferencas) {
        if (diferenca > 0)
            movimentos.Adiciona(NovaMovimentacaoEstoque(diferenca, produto, TipoMovimentoEstoque::PreBaixa));
        else if (diferenca < 0)
            movimentos.Adiciona(NovaMovimentacaoEstoque(-diferenca, produto, TipoMovimentoEstoque::EstornoPreBaixa));
    }
    return movimentos;
}

}  // namespace

HRESULT CServidorPVDAV::Grava(uint64_t chaveEntrada, const _REG_CF_PVDAVPS& documento, uint64_t* chaveSaida,
                              uint32_t* retorno) {
    // A kind outside these would be numbered in no sequence or in the DAVs', and read as no kind of document.
    if (!TipoPVDAVValido(documento.cTipoPVDAV))
        return Falha(Msg::DadosInvalidos);
    CCFArqBufferPVDAV tabela(*this, GetBaseLocal());
    // Only a pre-sale holds stock, so only its save has the stock's copies to make once it is found applied.
    CF_RETORNA_SE_FALHA(documento.cTipoPVDAV == TipoPVDAV::PreVenda
                            ? MarcaPublicando(tabela, CF_MARCA_PVDAV, "CServidorPVDAV::Grava")
                            : Marca(tabela, CF_MARCA_PVDAV, "CServidorPVDAV::Grava"));
    // The document, its number and the stock that it reserves are stored together or not at all: the movement is what
    // the new document holds beyond the stored one, so the stored one must never be ahead of the stock.
    CCFArqIntencao operacao;
    CF_RETORNA_SE_FALHA(operacao.Inicia(tabela, CF_MARCA_PVDAV));
    REG_CF_PVDAV reg;
    PsToReg(documento, &reg);
    const uint32_t mes = chaveEntrada != 0 ? CCFChaveComposta::GetPeriodo(chaveEntrada) : reg.ulDataGravacao / 100;
    uint32_t posicao = CCFChaveComposta::GetPosicao(chaveEntrada);
    std::map<uint32_t, CURRENCY> reservado;  // by the stored document; only pre-sales hold stock
    REG_CF_PVDAV gravado;
    if (chaveEntrada == 0) {
        CF_RETORNA_SE_FALHA(tabela.Abrir(mes, ModoArquivo::Gravacao));
        reg.cSituacao = SituacaoPVDAV::Aberto;
    } else {
        CF_RETORNA_SE_FALHA(AbreExistente(tabela, mes, posicao, ModoArquivo::Gravacao));
        CF_RETORNA_SE_FALHA(tabela.documentos.Le(posicao, gravado));
        if (gravado.ucExcluido)
            return Falha(Msg::RegistroExcluido);
        if (gravado.cTipoPVDAV != reg.cTipoPVDAV)
            return Falha(Msg::DadosInvalidos);
        if (PVDAVEncerrado(gravado.cSituacao)) {
            *retorno = Msg::PVDAVNaoPodeSerAlterado;
            return operacao.Conclui();
        }
        Preserva(gravado, reg);
        if (reg.cTipoPVDAV == TipoPVDAV::PreVenda) {
            CCFDono<_REG_CF_PVDAVPS> anterior;
            CF_RETORNA_SE_FALHA(
                LeDocumento(chaveEntrada, gravado, &anterior, LeituraPVDAV::Itens | LeituraPVDAV::Composicao, tabela));
            reservado = QuantidadesReservadas(anterior, LinhasDoKit::Produtos);
        }
    }

    CF_RETORNA_SE_FALHA(GravaAgregacoes(documento, reg, tabela));
    CF_RETORNA_SE_FALHA(AtualizaSequencia(reg));
    // A rewrite keeps what it preserves of the stored header, so it vouches for that header only when its seal was
    // sound.
    CF_RETORNA_SE_FALHA(chaveEntrada != 0 ? tabela.documentos.RegravaAlterado(posicao, gravado, reg)
                                          : tabela.documentos.Grava(posicao, reg));
    CF_RETORNA_SE_FALHA(tabela.Fechar());

    const auto movimentos =
        reg.cTipoPVDAV == TipoPVDAV::PreVenda
            ? MovimentacaoEstoque(reservado, QuantidadesReservadas(documento, LinhasDoKit::Produtos))
            : CCFArray<CCFDadosMovimentacaoEstoque>();
    if (!movimentos.IsEmpty())
        CF_RETORNA_SE_FALHA(GetConexoes()->MovimentaSaldoEstoque(&movimentos, reg.ulPonteiroFilial));
    CF_RETORNA_SE_FALHA(operacao.Conclui());
    CF_RETORNA_SE_FALHA(tabela.Conclui());
    // Also a save that moves nothing, as one sent again after its first sending stored it and ended before the copies.
    if (reg.cTipoPVDAV == TipoPVDAV::PreVenda)
        PublicaEstoqueAposOperacao();
    *chaveSaida = CCFChaveComposta::DoPVDAV(mes, posicao);
    // The ERP hears of every save, but has no say in it.
    CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> erros;
    GetConexoes()->GeraIntegracaoPVDAV(*chaveSaida, &erros);
    return S_OK;
}

// The counter reaches the disk before the document does: a crash may skip a number, but never gives one twice.
HRESULT CServidorPVDAV::AtualizaSequencia(REG_CF_PVDAV& reg) {
    CCFArqBufferPVDAVCtrl controle(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(controle.Abrir(ModoArquivo::Gravacao));
    uint32_t posicao = 0;
    REG_CF_PVDAV_CTRL contador{};
    CF_RETORNA_SE_FALHA(controle.contadores.Procura(
        [&](const auto& lido) {
            return (lido.cTipoPVDAV & reg.cTipoPVDAV) && lido.ulPonteiroFilial == reg.ulPonteiroFilial;
        },
        posicao, contador));

    const Sequencia& sequencia = reg.cTipoPVDAV == TipoPVDAV::PreVenda ? kSequenciaPreVenda : kSequenciaDAV;
    if (reg.lNumeroSequencial == 0)
        reg.lNumeroSequencial = contador.lNumeroSequencial < sequencia.maximo ? contador.lNumeroSequencial + 1 : 1;
    else if (posicao != 0 && contador.lNumeroSequencial >= reg.lNumeroSequencial)
        return S_OK;
    CF_RETORNA_SE_FALHA(
        controle.contadores.Grava(posicao, {reg.lNumeroSequencial, reg.ulPonteiroFilial, sequencia.tipos}));
    return controle.Fechar();
}

HRESULT CServidorPVDAV::AlteraDocumento(uint64_t chave, std::string_view origem, const Alteracao& altera) {
    CCFArqBufferPVDAV tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_PVDAV, origem));
    const uint32_t posicao = CCFChaveComposta::GetPosicao(chave);
    const HRESULT hr = AbreExistente(tabela, CCFChaveComposta::GetPeriodo(chave), posicao, ModoArquivo::Gravacao);
    CF_RETORNA_SE_FALHA(hr == Falha(Msg::FimDeArquivo) ? Falha(Msg::DadosInvalidos) : hr);
    REG_CF_PVDAV lido;
    CF_RETORNA_SE_FALHA(tabela.documentos.Le(posicao, lido));
    REG_CF_PVDAV reg = lido;
    CF_RETORNA_SE_FALHA(altera(reg, tabela));
    // One write, as an operation so that it keeps the identity of the call that made it.
    CF_RETORNA_SE_FALHA(
        GravaEmOperacao(tabela, CF_MARCA_PVDAV, [&] { return tabela.documentos.RegravaAlterado(posicao, lido, reg); }));
    return tabela.Conclui();
}

HRESULT CServidorPVDAV::AdquirePVDAV(uint64_t chave, _REG_CF_PVDAVPS* documento) {
    return AlteraDocumento(chave, "CServidorPVDAV::AdquirePVDAV", [&](REG_CF_PVDAV& reg, CCFArqBufferPVDAV& tabela) {
        if (PVDAVEncerrado(reg.cSituacao))
            return Falha(Msg::DadosInvalidos);
        CF_RETORNA_SE_FALHA(LeDocumento(chave, reg, documento, LeituraPVDAV::Completa, tabela));
        return MudaSituacao(reg, SituacaoPVDAV::Adquirido, true);
    });
}

// Every change of a stored document's state: one that would give no state that a document can have, such as sold and
// cancelled at once, which no reader of the documents would tell apart, is refused as the check would report it.
HRESULT CServidorPVDAV::MudaSituacao(REG_CF_PVDAV& reg, uint8_t mascara, bool ligar) {
    const uint8_t nova = NovaSituacaoPVDAV(reg.cSituacao, mascara, ligar);
    if (!SituacaoPVDAVValida(nova))
        return Falha(Msg::DadosInvalidos);
    reg.cSituacao = nova;
    return S_OK;
}

HRESULT CServidorPVDAV::AlteraSituacao(uint64_t chave, uint8_t alteracao, uint8_t valor) {
    return AlteraDocumento(chave, "CServidorPVDAV::AlteraSituacao",
                           [&](REG_CF_PVDAV& reg, auto&) { return MudaSituacao(reg, alteracao, valor != 0); });
}

HRESULT CServidorPVDAV::RelacionaCupom(const _REG_CF_PVDAV_RELACAO_CUPOMPS& relacao) {
    return AlteraDocumento(
        relacao.ulChaveCompostaPVDAV, "CServidorPVDAV::RelacionaCupom", [&](REG_CF_PVDAV& reg, auto&) {
            if (relacao.ulNumeroCOOCNF != 0) {
                reg.ulNumeroCOOCNF = relacao.ulNumeroCOOCNF;
                reg.ulPonteiroCNF = relacao.ulPonteiroCupom;
                reg.ulDataEmissaoCNF = relacao.ulDataEmissaoCupom;
            } else {
                reg.ulNumeroCOOCF = relacao.ulNumeroCOOCF;
                reg.ulPonteiroCF = relacao.ulPonteiroCupom;
                reg.ulDataEmissaoCF = relacao.ulDataEmissaoCupom;
            }
            // A coupon that sold a document cancelled or closed meanwhile is linked to it, and the document keeps the
            // state that ended it: refusing the link would fail every resend of the coupon behind it.
            const HRESULT hr = MudaSituacao(reg, relacao.cFlagAlteracaoSituacao, relacao.cValorAlteracaoSituacao != 0);
            if (hr == Falha(Msg::DadosInvalidos))
                GravaTrace("O documento %u de %u ficou na situação %u ao ser ligado ao COO %u",
                           CCFChaveComposta::GetPosicao(relacao.ulChaveCompostaPVDAV),
                           CCFChaveComposta::GetPeriodo(relacao.ulChaveCompostaPVDAV), uint32_t{reg.cSituacao},
                           relacao.ulNumeroCOOCF != 0 ? relacao.ulNumeroCOOCF : relacao.ulNumeroCOOCNF);
            return hr == Falha(Msg::DadosInvalidos) ? S_OK : hr;
        });
}
