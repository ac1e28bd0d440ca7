// The daily refresh of a branch's balances from the ERP.

#include <map>

#include "base/Codigos.h"
#include "base/Trace.h"
#include "data/files/MsgArquivos.h"
#include "data/services/talvo/EstoqueFiliais.h"

namespace {

// What an import leaves in the place of a balance that it dropped.
bool EstaVazio(const REG_CF_SALDO_ESTOQUE& saldo) {
    // All three must be blank. A balance that has a branch but no key position yet is not empty:
    // the refresh still indexes it, and Recebe can then fill in the key.
    return saldo.szMD5[0] == '\0' && saldo.ulPonteiroFilial == 0 && saldo.ulPonteiroProdutoServicoChave == 0;
}

// Traces the result of a step, and passes it on.
HRESULT Retorno(HRESULT hr, std::string_view formato = "Retorno: %d") {
    GravaTrace(formato, hr);
    return hr;
}

// A balance file, reworked in memory. Only the records that end up different are written, each once, so that a sale
// that reads meanwhile never finds an item's stock at zero.
class CSaldosEmAtualizacao {
public:
    explicit CSaldosEmAtualizacao(CCFArqRegistros<REG_CF_SALDO_ESTOQUE>& arquivo) : m_arquivo(arquivo) {}

    HRESULT Le() {
        GravaTrace("- Quantidade registros saldo estoque existentes: %d", m_arquivo.GetQuantidadeRegistros());
        // Every record is kept, blank ones too, so that index i stays the record at position i +
        // 1. Grava relies on this when it writes back.
        CF_RETORNA_SE_FALHA(m_arquivo.Percorre([&](uint32_t posicao, const REG_CF_SALDO_ESTOQUE& saldo) {
            TracaRegistro("- Lê registro saldo estoque %d", posicao, S_OK);
            m_gravados.push_back(saldo);
        }));
        // From here `m_gravados` stays as read, and only `m_saldos` is changed.
        m_saldos = m_gravados;
        return S_OK;
    }

    // Only the pending reservations and the average cost survive.
    void Zera(const std::unordered_map<uint32_t, CURRENCY>& preBaixas) {
        // Besides clearing the counts, this builds the index that Recebe searches, so it must run
        // after Le and before the first Recebe. An item that the ERP no longer sends keeps the
        // zeros set here.
        for (size_t i = 0; i < m_saldos.size(); ++i) {
            REG_CF_SALDO_ESTOQUE& saldo = m_saldos[i];
            // A blank record has no item to be found by, and left alone it compares equal in Grava
            // and is not rewritten.
            if (EstaVazio(saldo))
                continue;
            const ChaveProdutoTalvo produto{
                saldo.ulPonteiroTalvoProduto,
                {saldo.usPonteiroTalvoItemGrade1, saldo.usPonteiroTalvoItemGrade2, saldo.usPonteiroTalvoItemGrade3},
                TipoProdutoServico::Produto};
            // If two records share a branch and item, the later one is indexed and receives the
            // ERP's quantities.
            m_indices[{saldo.usPonteiroTalvoFilial, produto}] = i;

            const auto preBaixa = preBaixas.find(saldo.ulPonteiroProdutoServicoChave);
            // The reserved count is replaced by what the pending pre-sales hold, not carried over:
            // a balance that says 5 while they hold 2 becomes 2, and with no entry it becomes 0.
            saldo.vQuantidadePreBaixada = preBaixa != preBaixas.end() ? preBaixa->second : 0;
            saldo.vQuantidadeInicial = saldo.vQuantidadeAtual = saldo.vQuantidadeDisponivel = 0;
            saldo.vQuantidadeBaixada = saldo.vQuantidadePreBaixadaTalvo = 0;
        }
    }

    void Recebe(const CCFDFDadosSaldoEstoque& talvo, uint32_t filial, const CMapaChavesProduto& chaves) {
        const ChaveProdutoTalvo produto = GetChaveProduto(talvo);
        // The index offered is that of the next record to be appended. With 10 records in memory,
        // an unknown item gets index 10 and is pushed there.
        const auto [indice, novo] = m_indices.try_emplace({talvo.GetPonteiroFilial(), produto}, m_saldos.size());
        if (novo) {
            m_saldos.push_back({.ulPonteiroFilial = filial,
                                .usPonteiroTalvoFilial = talvo.GetPonteiroFilial(),
                                .ulPonteiroTalvoProduto = produto.produto,
                                .usPonteiroTalvoItemGrade1 = talvo.GetPonteiroItemGrade1(),
                                .usPonteiroTalvoItemGrade2 = talvo.GetPonteiroItemGrade2(),
                                .usPonteiroTalvoItemGrade3 = talvo.GetPonteiroItemGrade3()});
        }
        // Taken only after the push_back, which may move the vector's storage.
        REG_CF_SALDO_ESTOQUE& saldo = m_saldos[indice->second];
        // Without its key position a balance is invisible, and a sale would start a second one.
        if (saldo.ulPonteiroProdutoServicoChave == 0)
            saldo.ulPonteiroProdutoServicoChave = chaves.GetPonteiroExato(produto);
        // Assigned, not added, so an item sent twice keeps the last values. The shop's own count
        // starts again from the ERP's figure: a balance of initial 20 and sold 3, for which the
        // ERP sends 17, becomes initial 17, current 17 and sold 0.
        saldo.vQuantidadeInicial = saldo.vQuantidadeAtual = talvo.GetQuantidadeEstoque();
        saldo.vQuantidadeDisponivel = talvo.GetQuantidadeDisponivel();
        saldo.vQuantidadePreBaixadaTalvo = talvo.GetQuantidadePreBaixadaTalvo();
    }

    HRESULT Grava() {
        GravaTrace("- Atualizar registros saldo estoque existentes");
        // The first entries of `m_saldos` match `m_gravados` one to one, as new balances are only
        // added behind them. The index counts from 0 and positions from 1.
        for (uint32_t i = 0; i < m_gravados.size(); ++i) {
            // Compares the end result with what was read. A balance that was cleared and then got
            // the same figures back is equal again and costs no write.
            if (std::memcmp(&m_saldos[i], &m_gravados[i], sizeof(REG_CF_SALDO_ESTOQUE)) == 0)
                continue;
            // A failure leaves the earlier rewrites in the file. Repeating the refresh is harmless
            // to them, because the quantities are set afresh and not added to.
            CF_RETORNA_SE_FALHA(
                TracaRegistro(kTraceGravar, i + 1, m_arquivo.RegravaAlterado(i + 1, m_gravados[i], m_saldos[i])));
        }
        GravaTrace("- Gravar novos registros saldo estoque");
        if (m_saldos.size() == m_gravados.size())
            return S_OK;
        uint32_t primeiro = 0;
        // Appends only the tail: with 10 records read and 12 now in memory, those at indices 10
        // and 11. The trace shows position 0, as the new positions are not known before the call.
        return TracaRegistro(
            kTraceGravar, 0,
            m_arquivo.AcrescentaLista({m_saldos.begin() + m_gravados.size(), m_saldos.end()}, primeiro));
    }

private:
    static constexpr std::string_view kTraceGravar = "- Gravar registro saldo estoque %d";

    HRESULT TracaRegistro(std::string_view formato, uint32_t posicao, HRESULT hr) const {
        if (m_traceLigado) {
            GravaTrace(formato, posicao);
            GravaTrace("- Retorno: %d", hr);
        }
        return hr;
    }

    // Only a reference, so the table that owns these records must outlive this object.
    CCFArqRegistros<REG_CF_SALDO_ESTOQUE>& m_arquivo;
    // Asked once for each object, so switching the trace during a refresh has no effect on its
    // record lines.
    const bool m_traceLigado = TraceEstaLigado();  // asking costs more than a record does
    std::vector<REG_CF_SALDO_ESTOQUE> m_gravados;
    std::vector<REG_CF_SALDO_ESTOQUE> m_saldos;                          // those, then the new ones
    std::map<std::pair<uint16_t, ChaveProdutoTalvo>, size_t> m_indices;  // by the ERP's branch and item
};

}  // namespace

HRESULT CEstoqueFiliais::Atualiza(const _REG_CF_ATUALIZA_CTRL_ESTOQUEPS& atualizacao,
                                  const BuscaSaldosIniciais& busca) {
    GravaTrace("--- Início atualiza saldo estoque ---");
    CCFArqBufferCtrlEstoque tabela(m_dono, m_local);
    Controle controle;
    // Most calls find the work done, and need not wait for the lock. Another terminal may do it while this one waits,
    // and a second refresh would wipe the sales counted since.
    for (const ModoArquivo modo : {ModoArquivo::Leitura, ModoArquivo::Gravacao}) {
        // Each pass reads the control record afresh, so the second comparison uses the date as it
        // stands under the lock. A branch without a record has date 0 and goes on to be refreshed.
        CF_RETORNA_SE_FALHA(AbreParaAtualizar(tabela, modo, atualizacao.ulPonteiroFilial, controle));
        GravaTrace("Data atualização do registro: %d", controle.reg.ulDataAtualizacao);
        if (controle.reg.ulDataAtualizacao >= atualizacao.ulDataAtualizacao)
            return S_OK;
    }
    // Must come before the balances: their file is opened by the record's position, and `busca`
    // receives the ERP's branch key in the record. A new record is stored with date 0, so if a
    // later step fails the next call still finds the refresh due.
    CF_RETORNA_SE_FALHA(PreparaControle(tabela, controle));

    GravaTrace("Posição registro: %d", controle.posicao);
    GravaTrace("Chamada atualiza saldo inicial");
    CF_RETORNA_SE_FALHA(Retorno(AtualizaSaldoInicial(controle, busca)));

    // The new date exists only in memory until GravaControle below, after the balances have been
    // written and their file closed.
    controle.reg.ulDataAtualizacao = atualizacao.ulDataAtualizacao;
    controle.reg.ulHoraAtualizacao = atualizacao.ulHoraAtualizacao;
    controle.reg.ulPonteiroECFAtualizacao = atualizacao.ulPonteiroECF;
    controle.reg.ulNumeroCOOAtualizacao = atualizacao.ulNumeroCOO;
    GravaTrace("Grava registro");
    CF_RETORNA_SE_FALHA(Retorno(GravaControle(tabela, controle)));
    CF_RETORNA_SE_FALHA(tabela.Conclui());
    GravaTrace("--- Fim atualiza saldo estoque ---");
    return S_OK;
}

HRESULT CEstoqueFiliais::AbreParaAtualizar(CCFArqBufferCtrlEstoque& tabela, ModoArquivo modo, uint32_t filial,
                                           Controle& controle) {
    // The reading pass only checks that the files are initialised. The writing pass takes the
    // lock, and does so before opening, so that what it reads can no longer change.
    if (modo == ModoArquivo::Gravacao) {
        GravaTrace("Atualizar registro");
        GravaTrace("Marca arquivo estoque");
        CF_RETORNA_SE_FALHA(
            Retorno(tabela.Marcar(CF_MARCA_CONEXAO_TALVO, "CServidorConexaoTalvo::AtualizaSaldoEstoque")));
    } else {
        GravaTrace("Inicializa arquivo estoque");
        CF_RETORNA_SE_FALHA(Retorno(tabela.VerificaInicializacao()));
    }
    GravaTrace("Abre arquivo estoque");
    CF_RETORNA_SE_FALHA(Retorno(tabela.Abrir(modo)));

    GravaTrace("Nnúmero registros: %d", tabela.controles.GetQuantidadeRegistros());
    // Drops what the previous pass found. If no record matches, position 0 and the branch remain,
    // which is what PreparaControle needs to create one.
    controle = {.reg = {.ulPonteiroFilial = filial}};
    // S_OK moves on to the next record, and kInterrompe ends the walk at the first one of the
    // branch.
    return tabela.controles.Percorre([&](uint32_t posicao, const REG_CF_CTRL_ESTOQUE& reg) {
        GravaTrace("Lê registro %d", posicao);
        Retorno(S_OK);
        GravaTrace("Filial registro: %d", reg.ulPonteiroFilial);
        if (reg.ulPonteiroFilial != filial)
            return S_OK;
        GravaTrace("Registro encontrado");
        controle = {posicao, reg};
        return kInterrompe;
    });
}

// Leaves the record in the file, with the ERP's key of its branch: asked for key 0, the ERP gives every branch's stock.
HRESULT CEstoqueFiliais::PreparaControle(CCFArqBufferCtrlEstoque& tabela, Controle& controle) {
    if (controle.posicao == 0)
        GravaTrace("Criar novo registro");
    if (controle.reg.usPonteiroTalvoFilial == 0) {
        GravaTrace("Lê filial");
        CF_RETORNA_SE_FALHA(Retorno(LeFilialTalvo(controle.reg.ulPonteiroFilial, controle.reg.usPonteiroTalvoFilial)));
        // Refused before anything is written, so a branch without an ERP key gets no control
        // record here.
        if (controle.reg.usPonteiroTalvoFilial == 0)
            return E_INVALIDARG;
    }
    // A key just looked up for an existing record is not stored yet. It stays in `controle` and
    // reaches the file with the date at the end of Atualiza.
    if (controle.posicao != 0)
        return S_OK;
    GravaTrace("Grava novo registro");
    return Retorno(GravaControle(tabela, controle));
}

HRESULT CEstoqueFiliais::AtualizaSaldoInicial(const Controle& controle, const BuscaSaldosIniciais& busca) {
    GravaTrace("- Início atualiza saldo inicial -");
    GravaTrace("- Inicializa arquivo estoque");
    CCFArqBufferSaldoEstoque tabela(m_dono, m_local);
    CF_RETORNA_SE_FALHA(Retorno(tabela.VerificaInicializacao(), "- Retorno: %d"));
    GravaTrace("- Abre arquivo estoque");
    // Opened before `busca` is called, so a balance file that cannot be opened ends the refresh
    // before any stock is requested.
    CF_RETORNA_SE_FALHA(Retorno(tabela.Abrir(controle.posicao, ModoArquivo::Gravacao), "- Retorno: %d"));

    SaldosIniciais iniciais;
    CF_RETORNA_SE_FALHA(busca(controle.reg, &iniciais));
    CMapaChavesProduto chaves;
    CF_RETORNA_SE_FALHA(chaves.Carrega(m_dono, m_local));

    CSaldosEmAtualizacao saldos(tabela.saldos);
    // From here to Grava all changes are in memory, so a failure before it leaves the balance file
    // as it was.
    CF_RETORNA_SE_FALHA(saldos.Le());
    saldos.Zera(iniciais.preBaixas);
    for (const CCFDFDadosSaldoEstoque& saldo : iniciais.saldosTalvo) {
        // Entries without an ERP branch are passed over. The others are stored under this control
        // record's branch, whichever ERP branch key they carry.
        if (saldo.GetPonteiroFilial() != 0)
            saldos.Recebe(saldo, controle.reg.ulPonteiroFilial, chaves);
    }
    CF_RETORNA_SE_FALHA(saldos.Grava());
    // Closed here so that a failure to close is returned, and Atualiza then does not record the
    // date.
    CF_RETORNA_SE_FALHA(tabela.Fechar());
    GravaTrace("- Fim atualiza saldo inicial -");
    return S_OK;
}

