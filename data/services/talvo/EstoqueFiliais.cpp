/*
 * Keeps the stock counts of each branch in two levels of files: the position of a branch's control
 * record is the number by which its balance file is opened. Writers go through AbreParaGravar,
 * which takes the lock and then reads the control record, change a copy in memory, and end with
 * Conclui on the control table. Position 0 runs through all of it as "not in the file yet", and a
 * control record must be written before its balance file can be opened. Readers open the same
 * files without the lock and leave their output untouched when a branch has no record.
 */
#include "data/services/talvo/EstoqueFiliais.h"

#include <algorithm>

#include "base/Codigos.h"
#include "base/Trace.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/MsgArquivos.h"
#include "data/services/talvo/Consulta.h"

namespace {

using Movimento = _REG_CF_MOVIMENTACAO_ESTOQUEPS;

// A movement may carry several type bits, but not a count together with its own reversal, which
// would cancel out. Baixa with EstornoPreBaixa passes: for a quantity of 2 it adds 2 to the sold
// count and takes 2 from the reserved one. The quantity must be above zero because the bits alone
// decide the direction.
bool EhMovimentoValido(const Movimento& movimento) {
    using namespace TipoMovimentoEstoque;
    const auto ambos = [&](uint8_t bits) { return (movimento.cTipoMovimento & bits) == bits; };
    return !ambos(Baixa | EstornoBaixa) && !ambos(PreBaixa | EstornoPreBaixa) &&
           movimento.ulPonteiroProdutoServicoChave != 0 && movimento.vQuantidade > 0;
}

// False when a quantity would overflow.
bool Aplica(const Movimento& movimento, REG_CF_SALDO_ESTOQUE& saldo) {
    // The sign is 1, -1 or 0, as EhMovimentoValido has refused both bits of a pair: a quantity of
    // 3 with only EstornoBaixa changes the sold count by -3 and the reserved one by 0. The builtin
    // stores the wrapped sum even when it reports an overflow, so after a false result the record
    // must be thrown away.
    const auto conta = [&](CURRENCY& total, uint8_t soma, uint8_t subtrai) {
        const int sinal = ((movimento.cTipoMovimento & soma) != 0) - ((movimento.cTipoMovimento & subtrai) != 0);
        return !__builtin_add_overflow(total, sinal * movimento.vQuantidade, &total);
    };
    using namespace TipoMovimentoEstoque;
    return conta(saldo.vQuantidadeBaixada, Baixa, EstornoBaixa) &&
           conta(saldo.vQuantidadePreBaixada, PreBaixa, EstornoPreBaixa);
}

// Records without a branch or a key position are never reported, whatever the filter asks for.
// This leaves out the blank records that an import puts in the place of dropped balances.
bool VerificaFiltroSaldoEstoque(const REG_CF_SALDO_ESTOQUE& saldo, const _REG_CF_FILTRO_SALDO_ESTOQUEPS& filtro) {
    return saldo.ulPonteiroFilial != 0 && saldo.ulPonteiroProdutoServicoChave != 0 &&
           Atende(filtro.ulPonteiroFilial, saldo.ulPonteiroFilial) &&
           Atende(filtro.ulPonteiroProdutoServicoChave, saldo.ulPonteiroProdutoServicoChave);
}

// A group has neither a cost, a position nor a quantity reserved in the shop.
std::vector<_REG_CF_SALDO_ESTOQUEPS> AgrupaSaldoEstoqueProdutoTalvo(std::span<const _REG_CF_SALDO_ESTOQUEPS> saldos) {
    std::vector<_REG_CF_SALDO_ESTOQUEPS> grupos;
    std::unordered_map<uint32_t, size_t> indices;
    for (const _REG_CF_SALDO_ESTOQUEPS& saldo : saldos) {
        // The index offered is the one that the next push_back will fill, so groups keep the order
        // in which their products first appear. Products 7, 9, 7 give the indices 0, 1, 0. A group
        // takes its branch and key position from the first balance of its product.
        const auto [indice, novo] = indices.try_emplace(saldo.ulPonteiroTalvoProduto, grupos.size());
        if (novo) {
            grupos.push_back({.ulPonteiroFilial = saldo.ulPonteiroFilial,
                              .ulPonteiroProdutoServicoChave = saldo.ulPonteiroProdutoServicoChave,
                              .ulPonteiroTalvoProduto = saldo.ulPonteiroTalvoProduto});
        }
        _REG_CF_SALDO_ESTOQUEPS& grupo = grupos[indice->second];
        grupo.vQuantidadeInicial += saldo.vQuantidadeInicial;
        grupo.vQuantidadeAtual += saldo.vQuantidadeAtual;
        grupo.vQuantidadeDisponivel += saldo.vQuantidadeDisponivel;
        grupo.vQuantidadeBaixada += saldo.vQuantidadeBaixada;
        grupo.vQuantidadePreBaixadaTalvo += saldo.vQuantidadePreBaixadaTalvo;
    }
    return grupos;
}

}  // namespace

// The refresh matches the ERP's balances to the stored ones by this key. It must be built from the
// same parts, with the same type, as the key in CSaldosEmAtualizacao::Zera, or known items would
// be added a second time.
ChaveProdutoTalvo GetChaveProduto(const CCFDFDadosSaldoEstoque& saldo) {
    return {saldo.GetPonteiroProduto(),
            {saldo.GetPonteiroItemGrade1(), saldo.GetPonteiroItemGrade2(), saldo.GetPonteiroItemGrade3()},
            TipoProdutoServico::Produto};
}

HRESULT CEstoqueFiliais::LeControle(uint32_t filial, _REG_CF_CTRL_ESTOQUEPS* destino) {
    CCFArqBufferCtrlEstoque tabela(m_dono, m_local);
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Leitura));
    Controle controle;
    CF_RETORNA_SE_FALHA(LeRegCtrlEstoque(tabela, filial, controle));
    // A branch without a control record is not an error: the call succeeds and the caller sees the
    // zeroed output.
    if (controle.posicao != 0)
        RegToPs(controle.posicao, controle.reg, destino);
    return S_OK;
}

HRESULT CEstoqueFiliais::BuscaSaldos(const _REG_CF_FILTRO_SALDO_ESTOQUEPS& filtro,
                                     _REG_CF_LISTA_SALDO_ESTOQUEPS* lista) {
    std::vector<_REG_CF_SALDO_ESTOQUEPS> achados;
    CCFArqBufferSaldoEstoque saldos(m_dono, m_local);
    // One buffer serves all the balance files, opened anew for each control position. Matches pile
    // up in `achados` across the files.
    const auto buscaEm = [&](uint32_t controle) {
        CF_RETORNA_SE_FALHA(saldos.Abrir(controle, ModoArquivo::Leitura));
        return saldos.saldos.Percorre([&](uint32_t posicao, const REG_CF_SALDO_ESTOQUE& saldo) {
            if (VerificaFiltroSaldoEstoque(saldo, filtro))
                RegToPs(posicao, saldo, &achados.emplace_back());
        });
    };

    // With a control position given, only that balance file is read and the control table stays
    // closed. The branch and key filters still apply to each of its balances.
    if (filtro.ulPonteiroCtrlEstoque != 0) {
        CF_RETORNA_SE_FALHA(buscaEm(filtro.ulPonteiroCtrlEstoque));
    } else {
        CCFArqBufferCtrlEstoque tabela(m_dono, m_local);
        CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Leitura));
        CF_RETORNA_SE_FALHA(tabela.controles.Percorre([&](uint32_t posicao, const REG_CF_CTRL_ESTOQUE& controle) {
            return Atende(filtro.ulPonteiroFilial, controle.ulPonteiroFilial) ? buscaEm(posicao) : S_OK;
        }));
    }
    // Grouping comes after the filter, so the sums hold only the balances that passed it.
    if (filtro.cAgruparProdutoTalvo != 0)
        achados = AgrupaSaldoEstoqueProdutoTalvo(achados);
    DefineLista(*lista, &_REG_CF_LISTA_SALDO_ESTOQUEPS::pLista, achados);
    return S_OK;
}

HRESULT CEstoqueFiliais::Movimenta(std::span<const Movimento> movimentos, uint32_t filial) {
    if (movimentos.empty() || filial == 0)
        return E_INVALIDARG;
    // The list is checked in full before the lock is taken, so a refused list touches no file.
    if (!std::ranges::all_of(movimentos, EhMovimentoValido))
        return Falha(Msg::DadosInvalidos);

    CCFArqBufferCtrlEstoque tabela(m_dono, m_local);
    Controle controle;
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, "CServidorConexaoTalvo::MovimentaSaldoEstoque", filial, controle));
    // A list is moved whole or not at all, also when the process ends between two balances: a caller who sends it
    // again must not move any of them twice.
    CCFArqIntencao operacao;
    // Started before the first write, so that the creation of a missing control record belongs to
    // the operation too.
    CF_RETORNA_SE_FALHA(operacao.Inicia(tabela, CF_MARCA_CONEXAO_TALVO));
    // The balance file is opened by this position, so a new branch needs its control record
    // written first.
    if (controle.posicao == 0)
        CF_RETORNA_SE_FALHA(GravaControle(tabela, controle));
    {
        // The block ends the life of the balance buffer before the operation is concluded. Any
        // failure inside it returns without reaching Conclui.
        CCFArqBufferSaldoEstoque saldos(m_dono, m_local);
        CF_RETORNA_SE_FALHA(saldos.Abrir(controle.posicao, ModoArquivo::Gravacao));
        CF_RETORNA_SE_FALHA(GravaMovimentos(saldos.saldos, movimentos, filial));
        CF_RETORNA_SE_FALHA(saldos.Fechar());
    }
    CF_RETORNA_SE_FALHA(tabela.Fechar());
    CF_RETORNA_SE_FALHA(operacao.Conclui());
    return tabela.Conclui();
}

// Counts in memory first, so that a movement that cannot be counted leaves none written.
HRESULT CEstoqueFiliais::GravaMovimentos(CCFArqRegistros<REG_CF_SALDO_ESTOQUE>& arquivo,
                                         std::span<const Movimento> movimentos, uint32_t filial) {
    struct Saldo {
        uint32_t posicao = 0;
        REG_CF_SALDO_ESTOQUE reg{};
        REG_CF_SALDO_ESTOQUE lido{};  // as the file held it
    };
    std::vector<Saldo> saldos;
    std::unordered_map<uint32_t, size_t> indices;  // by key position
    // Gives each distinct key one entry, however many movements name it: keys 5, 8, 5 make two
    // entries, and the third movement counts on the result of the first.
    for (const Movimento& movimento : movimentos) {
        if (indices.try_emplace(movimento.ulPonteiroProdutoServicoChave, saldos.size()).second)
            saldos.emplace_back();
    }
    // One pass over the file finds the balances for the whole list. Blank records have key 0,
    // which no valid movement has, so they never match. The record is kept twice: `reg` is counted
    // on, `lido` stays as read for the rewrite below.
    CF_RETORNA_SE_FALHA(arquivo.Percorre([&](uint32_t posicao, const REG_CF_SALDO_ESTOQUE& reg) {
        if (const auto indice = indices.find(reg.ulPonteiroProdutoServicoChave); indice != indices.end())
            saldos[indice->second] = {posicao, reg, reg};
    }));

    for (const Movimento& movimento : movimentos) {
        REG_CF_SALDO_ESTOQUE& reg = saldos[indices[movimento.ulPonteiroProdutoServicoChave]].reg;
        // A key of 0 here means that the pass found no balance. NovoSaldo sets the key, so a later
        // movement of the same item does not start the balance again.
        if (reg.ulPonteiroProdutoServicoChave == 0)
            CF_RETORNA_SE_FALHA(NovoSaldo(filial, movimento.ulPonteiroProdutoServicoChave, reg));
        if (!Aplica(movimento, reg))
            return Falha(Msg::DadosInvalidos);
    }
    // A balance that the file held is changed in place, and one changed outside the system keeps its broken seal. The
    // new ones follow in one append.
    std::vector<REG_CF_SALDO_ESTOQUE> novos;
    for (const Saldo& saldo : saldos) {
        if (saldo.posicao == 0)
            novos.push_back(saldo.reg);
        else
            CF_RETORNA_SE_FALHA(arquivo.RegravaAlterado(saldo.posicao, saldo.lido, saldo.reg));
    }
    uint32_t primeira = 0;
    return arquivo.AcrescentaLista(std::move(novos), primeira);
}

HRESULT CEstoqueFiliais::RegistraReducaoZ(const _REG_CF_ATUALIZA_CTRL_ESTOQUEPS& reducao,
                                          _REG_CF_ATUALIZA_CTRL_ESTOQUEPS* primeira) {
    // Checked before the lock, as a control record is found by its branch and 0 names none.
    if (reducao.ulPonteiroFilial == 0)
        return E_INVALIDARG;
    CCFArqBufferCtrlEstoque tabela(m_dono, m_local);
    Controle controle;
    CF_RETORNA_SE_FALHA(
        AbreParaGravar(tabela, "CServidorConexaoTalvo::AtualizaUltimaRDZ", reducao.ulPonteiroFilial, controle));
    REG_CF_CTRL_ESTOQUE& reg = controle.reg;
    // Strictly later, so a second reduction on the same day leaves the first in place: with day 10
    // recorded, another of day 10 changes nothing and one of day 11 replaces it. A branch without
    // a record has date 0, so its first dated reduction creates one.
    const bool alterado = reg.ulDataReducaoZ < reducao.ulDataAtualizacao;
    if (alterado) {
        reg.ulPonteiroECFReducaoZ = reducao.ulPonteiroECF;
        reg.ulDataReducaoZ = reducao.ulDataAtualizacao;
        reg.ulHoraReducaoZ = reducao.ulHoraAtualizacao;
        reg.ulNumeroCOOReducaoZ = reducao.ulNumeroCOO;
        CF_RETORNA_SE_FALHA(GravaControle(tabela, controle));
    }
    // Runs also when nothing was changed. The output is filled only after Conclui succeeds, and
    // from the record, so the caller may get back an earlier reduction than the one it sent.
    CF_RETORNA_SE_FALHA(CompletaSaldos(controle));
    CF_RETORNA_SE_FALHA(tabela.Conclui());
    *primeira = {.ulPonteiroECF = reg.ulPonteiroECFReducaoZ,
                 .ulPonteiroFilial = reg.ulPonteiroFilial,
                 .ulDataAtualizacao = reg.ulDataReducaoZ,
                 .ulHoraAtualizacao = reg.ulHoraReducaoZ,
                 .ulNumeroCOO = reg.ulNumeroCOOReducaoZ};
    return S_OK;
}

HRESULT CEstoqueFiliais::RegistraEnvioFisco(uint32_t filial, uint32_t mesAno, bool ignorarAnterior) {
    CCFArqBufferCtrlEstoque tabela(m_dono, m_local);
    Controle controle;
    CF_RETORNA_SE_FALHA(
        AbreParaGravar(tabela, "CServidorConexaoTalvo::AtualizaMesAnoEstoqueEnvioFisco", filial, controle));
    // An equal month is not written again. With `ignorarAnterior` the given value is stored even
    // when it is lower, so 4 can replace 5.
    const bool alterado = ignorarAnterior || controle.reg.ulMesAnoEnvioEstoque < mesAno;
    if (alterado) {
        controle.reg.ulMesAnoEnvioEstoque = mesAno;
        CF_RETORNA_SE_FALHA(GravaControle(tabela, controle));
    }
    CF_RETORNA_SE_FALHA(CompletaSaldos(controle));
    return tabela.Conclui();
}

// A control record names its balance file, which the integrity check opens: a branch without stock yet has an empty
// one, as the first movement would make it. A process that was killed after it wrote the control record may have left
// it out, and the same call sent again, which finds the record as it wants it, makes it then.
HRESULT CEstoqueFiliais::CompletaSaldos(const Controle& controle) {
    // Without a control record there is no position to name a balance file by. This happens when
    // the caller had nothing to record for an unknown branch.
    if (controle.posicao == 0)
        return S_OK;
    CCFArqBufferSaldoEstoque saldos(m_dono, m_local);
    CF_RETORNA_SE_FALHA(saldos.VerificaInicializacao());
    if (saldos.ExisteArquivo(controle.posicao))
        return S_OK;
    // Opening for writing is what makes the file. Nothing is added to it.
    CF_RETORNA_SE_FALHA(saldos.Abrir(controle.posicao, ModoArquivo::Gravacao));
    return saldos.Fechar();
}

HRESULT CEstoqueFiliais::LeRegCtrlEstoque(CCFArqBufferCtrlEstoque& tabela, uint32_t filial, Controle& controle) {
    const auto daFilial = [&](const REG_CF_CTRL_ESTOQUE& reg) { return reg.ulPonteiroFilial == filial; };
    CF_RETORNA_SE_FALHA(tabela.controles.Procura(daFilial, controle.posicao, controle.reg));
    // Set also when the search found nothing, so that a record created later from this copy
    // already belongs to the branch. Callers tell the two cases apart by the position, not by the
    // result.
    controle.reg.ulPonteiroFilial = filial;
    return S_OK;
}

// The lock comes before the read: a record read earlier could be changed by another writer, whose
// change GravaControle would then overwrite.
HRESULT CEstoqueFiliais::AbreParaGravar(CCFArqBufferCtrlEstoque& tabela, std::string_view origem, uint32_t filial,
                                        Controle& controle) {
    CF_RETORNA_SE_FALHA(tabela.Marcar(CF_MARCA_CONEXAO_TALVO, origem));
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Gravacao));
    return LeRegCtrlEstoque(tabela, filial, controle);
}

// The import knows a control record by the ERP's key of its branch, and to the ERP a key of 0 means every branch.
HRESULT CEstoqueFiliais::GravaControle(CCFArqBufferCtrlEstoque& tabela, Controle& controle) {
    if (controle.reg.usPonteiroTalvoFilial == 0)
        CF_RETORNA_SE_FALHA(LeFilialTalvo(controle.reg.ulPonteiroFilial, controle.reg.usPonteiroTalvoFilial));
    // For a new record this also sets the position in `controle`, which Movimenta and
    // CompletaSaldos use right afterwards to open the balance file.
    CF_RETORNA_SE_FALHA(tabela.controles.Grava(controle.posicao, controle.reg));
    // Its position names a balance file, which must not outlive it in a power cut.
    return tabela.Sincroniza();
}

HRESULT CEstoqueFiliais::LeFilialTalvo(uint32_t filial, uint16_t& filialTalvo) {
    CCFArqBufferFilial tabela(m_dono, m_local);
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Leitura));
    REG_CF_FILIAL reg;
    CF_RETORNA_SE_FALHA(tabela.filiais.Le(filial, reg));
    filialTalvo = static_cast<uint16_t>(reg.ulPonteiroTalvoFilial);
    return S_OK;
}

// Builds a balance with all quantities at zero, ready for Aplica to count on. The ERP's product,
// grid and branch keys are copied in because the refresh looks up stored balances by them, not by
// key position; without them it would not recognise this one.
HRESULT CEstoqueFiliais::NovoSaldo(uint32_t filial, uint32_t ponteiroChave, REG_CF_SALDO_ESTOQUE& saldo) {
    CCFArqBufferProdutoServico tabela(m_dono, m_local);
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Leitura));
    REG_CF_PRODUTO_SERVICO_CHAVE chave;
    CF_RETORNA_SE_FALHA(tabela.chaves.Le(ponteiroChave, chave));
    saldo = {.ulPonteiroFilial = filial,
             .ulPonteiroProdutoServicoChave = ponteiroChave,
             .ulPonteiroTalvoProduto = chave.ulPonteiroTalvoProdutoServico,
             .usPonteiroTalvoItemGrade1 = chave.usPonteiroTalvoItemGrade1,
             .usPonteiroTalvoItemGrade2 = chave.usPonteiroTalvoItemGrade2,
             .usPonteiroTalvoItemGrade3 = chave.usPonteiroTalvoItemGrade3};
    return LeFilialTalvo(filial, saldo.usPonteiroTalvoFilial);
}
