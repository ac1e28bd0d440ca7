// Stock: the balances that the shop keeps, and the lots and inventories that only the ERP knows.

#include "base/Trace.h"
#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/records/pvdav/CFDadosPVDAV_QuantPreBaixada.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "data/services/talvo/EstoqueFiliais.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"
#include "erp/link/CFAtualizaDadosTalvo.h"
#include "erp/records/CFDFDadosLoteEstoque.h"

namespace {

// Fills a lot balance from the ERP's raw record. The shop's product key, ulChaveProduto, is not
// set here because it needs the key map. BuscaSaldoLoteEstoque writes it right after this call,
// and any other caller would have to do the same.
void RegToPs(const REG_DFCF_SALDO_ESTOQUE_V10& reg, _REG_CF_SALDO_LOTE_ESTOQUEPS* ps) {
    ps->vPIUnitario = reg.PIUnitario;
    ps->vQuantidade = reg.QuantidadeDisponivel;
    ps->vCustoMedio = reg.CustoMedio;
    ps->ulPonteiroTalvoControleFCI = reg.PonteiroTalvoControleFCI;
    ps->ulPonteiroTalvoLocal = reg.PonteiroLocal;
    ps->ulPonteiroTalvoLote = reg.PonteiroLote;
    ps->ulPonteiroTalvoVolume = reg.PonteiroVolume;
    ps->ulPonteiroTalvoForLote = reg.PonteiroFornecedor;
    ps->ulLoteDataFabricacao = reg.LoteDataFabricacao;
    ps->ulLoteDataValidade = reg.LoteDataValidade;
    ps->ulLoteDataEntrada = reg.LoteDataEntrada;
    ps->usLoteNumeroDias = reg.LoteNumeroDias;
    CopiaCampo(ps->szNomeLocal, reg.NomeLocal);
    CopiaCampo(ps->szCodigoTalvoLocal, reg.CodigoLocal);
    CopiaCampo(ps->szNumeroLote, reg.NumeroLote);
    CopiaCampo(ps->szNomeVolume, reg.NomeVolume);
    CopiaCampo(ps->szNomeForLote, reg.NomeForLote);
    CopiaCampo(ps->szCodigoForLote, reg.CodigoForLote);
    CopiaCampo(ps->szNumeroFCI, reg.NumeroFCI);
    ps->cTipoProducaoTalvo = reg.TipoProducao;
    ps->ucConteudoImportado = reg.ConteudoImportado;
}

// Converts the ERP's lot details for the caller. Fields of the record that are not named here keep
// what they held, so BuscaLoteEstoque blanks the records before it asks the ERP anything.
void DadosToPs(const CCFDFDadosLoteEstoque& lote, _REG_CF_LOTE_ESTOQUEPS* ps) {
    ps->ulLoteDataFabricacao = lote.GetLoteDataFabricacao();
    ps->ulLoteDataValidade = lote.GetLoteDataValidade();
    ps->ulLoteDataEntrada = lote.GetLoteDataEntrada();
    ps->usLoteNumeroDias = lote.GetLoteNumeroDias();
    GravaCampo(ps->szCodigoLocal, lote.GetCodigoLocal());
    GravaCampo(ps->szNomeLocal, lote.GetNomeLocal());
    GravaCampo(ps->szCodigoForLote, lote.GetCodigoForLote());
    GravaCampo(ps->szNomeForLote, lote.GetNomeForLote());
    GravaCampo(ps->szNumeroLote, lote.GetNumeroLote());
    GravaCampo(ps->szNumeroVolume, lote.GetNumeroVolume());
    GravaCampo(ps->szNumeroFCI, lote.GetNumeroFCI());
}

// A lot is identified by five ERP pointers taken together: place, supplier, lot, volume and FCI
// control. They are the ERP's own values and go through untranslated.
CCFDFDadosKeyLoteEstoque PsToDados(const _REG_CF_KEY_LOTE_ESTOQUEPS& ps) {
    CCFDFDadosKeyLoteEstoque chave;
    chave.SetPonteiroLocal(ps.ulPonteiroTalvoLocal);
    chave.SetPonteiroForLote(ps.ulPonteiroTalvoForLote);
    chave.SetPonteiroLote(ps.ulPonteiroTalvoLote);
    chave.SetPonteiroVolume(ps.ulPonteiroTalvoVolume);
    chave.SetPonteiroControleFCI(ps.ulPonteiroTalvoControleFCI);
    return chave;
}

// Makes a new object for each request, told through GetBaseLocal whether the server works on the
// local base, so this class carries no stock state from one call to the next.
CEstoqueFiliais EstoqueDe(const CServidor& servidor) {
    return CEstoqueFiliais(servidor, servidor.GetBaseLocal());
}

// The ERP knows nothing of the pre-sales that still wait for the till.
HRESULT BuscaPreBaixas(CServidor& servidor, uint32_t filial, SaldosIniciais* iniciais) {
    using namespace SituacaoPVDAV;
    GravaTrace("- Busca quantidades pré-baixadas");
    // The filter names the situations to refuse, not those wanted. The mask sets every bit of the
    // byte except Aberto, ImpressoECF and ImpressoPDF, so a pre-sale carrying any other situation
    // bit is left out. A new situation bit is therefore refused until it is added to the list.
    const _REG_CF_FILTRO_PVDAVPS pendentes{.ulPonteiroFilial = filial,
                                           .cSituacaoNegada = 0xFF & ~(Aberto | ImpressoECF | ImpressoPDF),
                                           .cTipoPVDAV = TipoPVDAV::PreVenda};
    CCFArray<CCFDadosPVDAV_QuantPreBaixada> quantidades;
    const HRESULT hr = servidor.GetConexoes()->BuscaQuantidadesPreBaixadas(pendentes, &quantidades);
    GravaTrace("- Retorno: %d", hr);
    CF_RETORNA_SE_FALHA(hr);
    GravaTrace("- Quantidade registros pré-baixa: %d", quantidades.GetSize());
    // The map is keyed by the shop's product key and the value is assigned, not added. With rows
    // of 2 and 3 for one product the map would end with 3, so this relies on one row per product.
    for (const CCFDadosPVDAV_QuantPreBaixada& preBaixa : quantidades)
        iniciais->preBaixas[preBaixa.GetPonteiroProdutoServicoChave()] = preBaixa.GetQuantidade();
    return S_OK;
}

// Gathers the starting figures for a branch: the ERP's balances as of today, then the quantities
// of pending pre-sales. The control record holds two branch numbers, usPonteiroTalvoFilial for the
// ERP and ulPonteiroFilial for the shop's own tables, and they must not be swapped. A failure in
// any step ends the search, possibly with iniciais half filled.
HRESULT BuscaSaldosIniciais(CServidor& servidor, const REG_CF_CTRL_ESTOQUE& controle, SaldosIniciais* iniciais) {
    GravaTrace("- Inicializa conexão Talvo");
    CCFAtualizaDadosTalvo talvo;
    HRESULT hr = talvo.Inicializa(servidor.GetDadosInicializa());
    GravaTrace("- Retorno: %d", hr);
    CF_RETORNA_SE_FALHA(hr);

    GravaTrace("- Busca saldo estoque Talvo");
    hr =
        talvo.GetListaSaldoEstoque(controle.usPonteiroTalvoFilial, CCFDataEx::Hoje().GetData(), &iniciais->saldosTalvo);
    GravaTrace("- Retorno: %d", hr);
    CF_RETORNA_SE_FALHA(hr);
    return BuscaPreBaixas(servidor, controle.ulPonteiroFilial, iniciais);
}

}  // namespace

HRESULT CServidorConexaoTalvo::BuscaSaldoEstoque(const _REG_CF_FILTRO_SALDO_ESTOQUEPS& filtro,
                                                 _REG_CF_LISTA_SALDO_ESTOQUEPS* lista) {
    *lista = {};
    return EstoqueDe(*this).BuscaSaldos(filtro, lista);
}

HRESULT CServidorConexaoTalvo::MovimentaSaldoEstoque(std::span<const _REG_CF_MOVIMENTACAO_ESTOQUEPS> movimentos,
                                                     uint32_t filial) {
    // A terminal that refreshes its replica after this must get the new balances, whoever asked for the movement.
    const HRESULT hr = EstoqueDe(*this).Movimenta(movimentos, filial);
    // Stays ahead of the failure check because it takes the result itself, failures included.
    // PublicaEstoqueAposOperacao below is reached only when the movement succeeded.
    PublicaEstoqueDaChamadaAchada(hr);
    CF_RETORNA_SE_FALHA(hr);
    // The copy is made once the call's operation has ended, of the balances as it left them.
    PublicaEstoqueAposOperacao();
    return S_OK;
}

// Each change of the stock's control file or balances makes the copies that the terminals download once its operation
// has ended, and a call that finds the work done makes those that a kill left behind the files.
HRESULT CServidorConexaoTalvo::AtualizaSaldoEstoque(const _REG_CF_ATUALIZA_CTRL_ESTOQUEPS& atualizacao) {
    // BuscaSaldosIniciais is passed as a callback, so CEstoqueFiliais decides whether and when the
    // ERP is asked. bind_front copies its arguments, hence std::ref: the callback must work on
    // this very server. Atualiza supplies the two remaining arguments, the control record and the
    // figures to fill.
    CF_RETORNA_SE_FALHA(
        EstoqueDe(*this).Atualiza(atualizacao, std::bind_front(BuscaSaldosIniciais, std::ref(*this))));
    PublicaEstoqueAposOperacao();
    return S_OK;
}

HRESULT CServidorConexaoTalvo::AtualizaUltimaRDZ(const _REG_CF_ATUALIZA_CTRL_ESTOQUEPS& reducao,
                                                 _REG_CF_ATUALIZA_CTRL_ESTOQUEPS* primeira) {
    *primeira = {};
    CF_RETORNA_SE_FALHA(EstoqueDe(*this).RegistraReducaoZ(reducao, primeira));
    PublicaEstoqueAposOperacao();
    return S_OK;
}

HRESULT CServidorConexaoTalvo::AtualizaMesAnoEstoqueEnvioFisco(uint32_t filial, uint32_t mesAno, bool ignorarAnterior) {
    CF_RETORNA_SE_FALHA(EstoqueDe(*this).RegistraEnvioFisco(filial, mesAno, ignorarAnterior));
    PublicaEstoqueAposOperacao();
    return S_OK;
}

// Only reads, so unlike the updates above it schedules no new copy for the terminals.
HRESULT CServidorConexaoTalvo::LeCtrlEstoque(uint32_t filial, _REG_CF_CTRL_ESTOQUEPS* controle) {
    *controle = {};
    return EstoqueDe(*this).LeControle(filial, controle);
}

// Asks the ERP for the balances of one product in one branch, lot by lot. The filter comes with
// the shop's positions, so the product and the branch are read first to get the ERP's pointers,
// including the three grade items that tell variants of a product apart.
HRESULT CServidorConexaoTalvo::BuscaSaldoLoteEstoque(const _REG_CF_FILTRO_SALDO_LOTE_ESTOQUEPS& filtro,
                                                     _REG_CF_LISTA_SALDO_LOTE_ESTOQUEPS* lista) {
    *lista = {};
    CCFAtualizaDadosTalvo talvo;
    CF_RETORNA_SE_FALHA(talvo.Inicializa(GetDadosInicializa()));
    CCFDono<_REG_CF_PRODUTO_SERVICOPS> item;
    CF_RETORNA_SE_FALHA(LeProdutoServico(filtro.ulPonteiroProduto, &item, LeituraProduto::Cabecalho));
    _REG_CF_FILIALPS filial{};
    CF_RETORNA_SE_FALHA(LeFilial(filtro.ulPonteiroFilial, &filial));

    CCFArray<CCFDFDadosSaldoEstoque> saldos;
    CF_RETORNA_SE_FALHA(
        talvo.GetListaSaldoLoteEstoque({.PonteiroProduto = item.ulPonteiroTalvoProdutoServico,
                                        .PonteiroItemGrade1 = item.usPonteiroTalvoItemGrade1,
                                        .PonteiroItemGrade2 = item.usPonteiroTalvoItemGrade2,
                                        .PonteiroItemGrade3 = item.usPonteiroTalvoItemGrade3,
                                        .PonteiroFilial = static_cast<uint16_t>(filial.ulPonteiroTalvoFilial)},
                                       &saldos));
    // No balance is a valid answer: the caller gets success and the list zeroed above, and the key
    // map is not loaded for nothing.
    if (saldos.IsEmpty())
        return S_OK;
    CMapaChavesProduto chaves;
    CF_RETORNA_SE_FALHA(chaves.Carrega(*this, GetBaseLocal()));
    auto* destino = AlocaLista(*lista, &_REG_CF_LISTA_SALDO_LOTE_ESTOQUEPS::pLista, saldos.size()).data();
    for (const CCFDFDadosSaldoEstoque& saldo : saldos) {
        RegToPs(saldo.GetDados(), destino);
        // The increment comes after the write, so the key lands in the record that RegToPs has
        // just filled. The list is already allocated with one record per balance, so a product
        // without a key in the shop still takes its place here, whereas BuscaSaldoEstoquePeriodo
        // drops it.
        destino++->ulChaveProduto = chaves.GetPonteiroProdServFromChave(GetChaveProduto(saldo));
    }
    return S_OK;
}

// Fetches the details of several lots in one question. The answer is matched by position, lot i
// belonging to key i, so the caller must pass both spans in the same order and with matching
// lengths.
HRESULT CServidorConexaoTalvo::BuscaLoteEstoque(std::span<const _REG_CF_KEY_LOTE_ESTOQUEPS> chaves,
                                                std::span<_REG_CF_LOTE_ESTOQUEPS> lotes) {
    // Blanks the output first, so that a failure at any later step does not leave the caller with
    // records from an earlier search.
    std::ranges::fill(lotes, _REG_CF_LOTE_ESTOQUEPS{});
    CCFArray<CCFDFDadosKeyLoteEstoque> chavesTalvo;
    for (const _REG_CF_KEY_LOTE_ESTOQUEPS& chave : chaves)
        chavesTalvo.Adiciona(PsToDados(chave));
    CConexaoTalvo conexao;
    CCFDadosErro erro;
    CCFArray<CCFDFDadosLoteEstoque> lotesTalvo;
    // The list is asked for only if the connection was initialised. Both calls report through the
    // same erro, so a single return serves either failure.
    if (!conexao.Inicializa(GetDadosInicializa(), &erro) ||
        !conexao.GetListaLoteEstoque(&chavesTalvo, &lotesTalvo, &erro))
        return erro.GetHr();
    // Only its place ties a lot to its key, so an answer with gaps cannot be used.
    if (lotesTalvo.size() < lotes.size())
        return E_UNEXPECTED;
    // The check above guarantees an answer for each index. With 3 records to fill, 2 answers are
    // refused, while a fourth would simply be ignored.
    for (size_t i = 0; i < lotes.size(); ++i)
        DadosToPs(lotesTalvo[i], &lotes[i]);
    return S_OK;
}

// Builds the inventory of a branch from the ERP's balances at dataFinal. The key map is loaded
// once before the loop, so each balance costs only a lookup.
HRESULT CServidorConexaoTalvo::BuscaSaldoEstoquePeriodo(uint32_t ponteiroFilial, uint32_t dataFinal,
                                                        _REG_CF_LISTA_INVENTARIOPS* lista) {
    *lista = {};
    CCFAtualizaDadosTalvo talvo;
    CF_RETORNA_SE_FALHA(talvo.Inicializa(GetDadosInicializa()));
    _REG_CF_FILIALPS filial{};
    CF_RETORNA_SE_FALHA(LeFilial(ponteiroFilial, &filial));
    CCFArray<CCFDFDadosSaldoEstoque> saldos;
    CF_RETORNA_SE_FALHA(talvo.GetListaSaldoEstoque(filial.ulPonteiroTalvoFilial, dataFinal, &saldos));
    CMapaChavesProduto chaves;
    CF_RETORNA_SE_FALHA(chaves.Carrega(*this, GetBaseLocal()));

    std::vector<_REG_CF_INVENTARIOPS> inventario;
    for (const CCFDFDadosSaldoEstoque& saldo : saldos) {
        // Key 0 means that the shop does not have the product, and the balance is left out of the
        // inventory.
        if (const uint32_t chave = chaves.GetPonteiroProdServFromChave(GetChaveProduto(saldo))) {
            inventario.push_back({.vQuantidade = saldo.GetQuantidadeDisponivel(),
                                  .vQuantidadePreBaixada = saldo.GetQuantidadePreBaixadaTalvo(),
                                  .ulPonteiroProdutoServico = chave,
                                  .ulPonteiroTalvoFornecedor = saldo.GetPonteiroFornecedor(),
                                  .ucIndicadorPropriedade = saldo.GetIndicadorPropriedade()});
        }
    }
    // The number of rows is known only after the filter, so they are gathered in a vector and
    // placed in the caller's list at the end.
    DefineLista(*lista, &_REG_CF_LISTA_INVENTARIOPS::pLista, inventario);
    return S_OK;
}
