// The fiscal and financial questions that only the ERP can answer.

#include "data/access/CFBufferDados.h"
#include "data/access/MsgAcesso.h"
#include "data/records/integracao/CFDadosIntegracaoTalvo.h"
#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/MapaChavesProduto.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"
#include "erp/link/CFAtualizaDadosTalvo.h"

namespace {

// Opens a link to the ERP, puts one question through it and returns the answer's result. If the
// link cannot be initialised the question never runs. The link ends with this call, so the
// callable must not keep a reference to it.
template <class Pergunta>
HRESULT PerguntaAoTalvo(const CServidor& servidor, Pergunta pergunta) {
    CCFAtualizaDadosTalvo talvo;
    CF_RETORNA_SE_FALHA(talvo.Inicializa(servidor.GetDadosInicializa()));
    return pergunta(talvo);
}

// Finds, for what an invoice names by the ERP's keys, the positions in the shop's tables. Each table is read once, for
// any number of invoices. What the shop does not have keeps position 0.
class CPosicoesNotaFiscal {
public:
    // Loads the customers, payment forms and product keys, and must succeed before Preenche is
    // used. After a failure the maps may be partly filled.
    HRESULT Carrega(CServidorConexaoTalvo& servidor) {
        Consulta<&CCFArqBufferCliente::clientes> clientes(servidor);
        CF_RETORNA_SE_FALHA(clientes.Percorre([&](uint32_t posicao, const REG_CF_CLIENTE& cliente) {
            // Deleted customers are skipped, so their ERP key resolves to 0. emplace keeps the
            // entry that is already there: if positions 3 and 9 carry the same key and 3 is met
            // first, the invoice gets 3.
            if (cliente.ucExcluido == 0)
                m_clientes.emplace(cliente.ulPonteiroTalvoCliente, posicao);
        }));
        CCFDono<_REG_CF_LISTA_FORMA_PAGAMENTOPS> formas;
        // The empty filter leaves cExcluido at 0, so deleted forms do not come back. The list
        // arrives sorted by description, which decides the form kept when two share an ERP key.
        CF_RETORNA_SE_FALHA(servidor.BuscaFormasPagto({}, &formas));
        for (const _REG_CF_FORMA_PAGAMENTOPS& forma : LeLista(formas, &_REG_CF_LISTA_FORMA_PAGAMENTOPS::pLista))
            m_formas.emplace(forma.ulPonteiroTalvoFormaPagto, forma.ulPonteiroFormaPagto);
        return m_produtos.Carrega(servidor, servidor.GetBaseLocal());
    }

    // Writes the shop's positions into the invoice in place, for its customer, its items and its
    // instalments. It is const, so one loaded object serves the whole list.
    void Preenche(_REG_CF_NOTA_FISCALPS& nota) const {
        nota.ulPonteiroCliente = Posicao(m_clientes, nota.ulPonteiroClienteTalvo);
        for (_REG_CF_NOTA_FISCAL_ITEMPS& item : LeLista(nota, &_REG_CF_NOTA_FISCALPS::pregItens)) {
            // The product pointer alone is not enough: the three grades and the type are part of
            // the key, so variants of one product resolve to different positions.
            item.ulPonteiroProdutoServico = m_produtos.GetPonteiroProdServFromChave(
                {item.ulPonteiroTalvoProdutoServico,
                 {item.usPonteiroTalvoGrade1, item.usPonteiroTalvoGrade2, item.usPonteiroTalvoGrade3},
                 item.ucTipoProdutoServico});
        }
        for (_REG_CF_NOTA_FISCAL_FATURAPS& fatura : LeLista(nota, &_REG_CF_NOTA_FISCALPS::pregFaturas))
            fatura.ulPonteiroFormaPagamento = Posicao(m_formas, fatura.usPonteiroTalvoFormaPagamento);
    }

private:
    using Posicoes = std::unordered_map<uint32_t, uint32_t>;

    // Key 0 means that the invoice names nothing. It is refused even when found, because a
    // customer or form without an ERP key may have put an entry under 0 in the map.
    static uint32_t Posicao(const Posicoes& posicoes, uint32_t chaveTalvo) {
        const auto achada = posicoes.find(chaveTalvo);
        return chaveTalvo != 0 && achada != posicoes.end() ? achada->second : 0;
    }

    Posicoes m_clientes;
    Posicoes m_formas;
    CMapaChavesProduto m_produtos;
};

// Translates the caller's filter into the ERP's. Branch 0 skips the reading and goes on as 0,
// while a branch that cannot be read ends the search.
HRESULT MontaFiltroTalvo(CServidorConexaoTalvo& servidor, const _REG_CF_FILTRO_NOTA_FISCALPS& filtro,
                         REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09& filtroTalvo) {
    _REG_CF_FILIALPS filial{};
    if (filtro.ulPonteiroFilial != 0)
        CF_RETORNA_SE_FALHA(servidor.LeFilial(filtro.ulPonteiroFilial, &filial));
    // Assigns the whole record, so the fields not listed, such as PosicaoTalvo, start at zero and
    // stay so unless an integration key is given.
    filtroTalvo = {.PonteiroFilial = static_cast<uint16_t>(filial.ulPonteiroTalvoFilial),
                   .DataInicial = filtro.ulDataInicial,
                   .DataFinal = filtro.ulDataFinal,
                   .ApenasNFsComProduto = filtro.cApenasNFsComProduto,
                   .ApenasNFsComServico = filtro.cApenasNFsComServico,
                   .BuscarNFDiferenteVenda = filtro.cBuscarNFDiferenteVenda,
                   .BuscarMensagensNFe = filtro.cBuscarMensagensNFe,
                   .BuscarDANFE = filtro.cBuscarDANFE,
                   .TipoMovimento = filtro.cTipoMovimento,
                   .IgnorarErros = filtro.cIgnorarErros};
    if (filtro.ulChaveCompostaIntegracao == 0)
        return S_OK;
    CCFDadosIntegracaoTalvo integracao;
    // The composite key leads to the integration record, which holds the position, month and
    // operation by which the ERP knows the document. If it cannot be read, the search fails
    // instead of running without that restriction.
    CF_RETORNA_SE_FALHA(servidor.GetConexoes()->LeRegistroIntegracao(filtro.ulChaveCompostaIntegracao, &integracao));
    filtroTalvo.PosicaoTalvo = integracao.GetPosicaoTalvo();
    filtroTalvo.MesAnoTalvo = integracao.GetMesAnoTalvo();
    filtroTalvo.OperacaoTalvo = integracao.GetOperacaoTalvo();
    return S_OK;
}

}  // namespace

HRESULT CServidorConexaoTalvo::LeNaturezaOperacao(const _REG_CF_FILTRO_NATUREZA_OPERACAOPS& filtro,
                                                  _REG_CF_NATUREZA_OPERACAOPS* natureza) {
    *natureza = {};
    return PerguntaAoTalvo(*this, [&](auto& talvo) { return talvo.GetNaturezaOperacao(&filtro, natureza); });
}

HRESULT CServidorConexaoTalvo::BuscaListaNotaFiscal(const _REG_CF_FILTRO_NOTA_FISCALPS& filtro,
                                                    _REG_CF_LISTA_NOTA_FISCALPS* lista) {
    *lista = {};
    if (GetBaseLocal())
        return Falha(Msg::ProibidoNaBaseLocal);
    REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09 filtroTalvo;
    CF_RETORNA_SE_FALHA(MontaFiltroTalvo(*this, filtro, filtroTalvo));
    // The invoices stay in this owner while they are completed. A failure before Entrega leaves
    // the caller with the zeroed list and not with a partial one.
    CCFDono<_REG_CF_LISTA_NOTA_FISCALPS> notas;
    CF_RETORNA_SE_FALHA(
        PerguntaAoTalvo(*this, [&](auto& talvo) { return talvo.BuscaListaNotaFiscal(&filtroTalvo, &notas); }));

    // Loading the positions reads whole tables, so it is skipped when the caller does not want
    // them or there are no invoices.
    if (filtro.cIgnorarDadosCupom == 0 && notas.ulQuantidade != 0) {
        CPosicoesNotaFiscal posicoes;
        CF_RETORNA_SE_FALHA(posicoes.Carrega(*this));
        for (_REG_CF_NOTA_FISCALPS& nota : LeLista(notas, &_REG_CF_LISTA_NOTA_FISCALPS::pLista))
            posicoes.Preenche(nota);
    }
    notas.Entrega(lista);
    return S_OK;
}

HRESULT CServidorConexaoTalvo::GetDadosAtoCotepe(uint32_t ponteiroFilial, _REG_CF_DADOS_ATO_COTEPEPS* dados) {
    *dados = {};
    if (GetBaseLocal())
        return Falha(Msg::ProibidoNaBaseLocal);
    // The caller gives the shop's branch, and the ERP must be asked with its own number for it.
    _REG_CF_FILIALPS filial{};
    CF_RETORNA_SE_FALHA(LeFilial(ponteiroFilial, &filial));
    return PerguntaAoTalvo(*this,
                           [&](auto& talvo) { return talvo.GetDadosAtoCotepe(filial.ulPonteiroTalvoFilial, dados); });
}

HRESULT CServidorConexaoTalvo::GetPosicaoFinanceira(const _REG_CF_FILTRO_POSICAO_FINANCEIRAPS& filtro,
                                                    _REG_CF_POSICAO_FINANCEIRAPS* posicao) {
    *posicao = {};
    if (GetBaseLocal())
        return Falha(Msg::ProibidoNaBaseLocal);
    return PerguntaAoTalvo(*this, [&](auto& talvo) { return talvo.GetPosicaoFinanceira(filtro, posicao); });
}

HRESULT CServidorConexaoTalvo::GetLimiteCredito(const _REG_CF_FILTRO_LIMITE_CREDITOPS& filtro,
                                                _REG_CF_LIMITE_CREDITOPS* limite) {
    *limite = {};
    if (GetBaseLocal())
        return Falha(Msg::ProibidoNaBaseLocal);
    return PerguntaAoTalvo(*this, [&](auto& talvo) { return talvo.GetLimiteCredito(filtro, limite); });
}
