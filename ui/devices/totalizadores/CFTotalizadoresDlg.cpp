/*
 * Totals one day's payments and cash movements for the item chosen in the tree, and shows them as
 * grid rows and one grand total. Opening the dialog, choosing another item and leaving the date
 * field all end in Recarrega, which rebuilds the rows and then lets the grid show them. The rows
 * are built straight in the list that the grid owns, so the dialog keeps no copy of them. The
 * movements are read first, then the payment values, and the old rows give way after both reads
 * have succeeded.
 */
#include "ui/devices/totalizadores/CFTotalizadoresDlg.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "base/text/CampoTexto.h"
#include "base/text/Descricoes.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/CFDadosValorFormaPagamento.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr uint8_t kOrigemCupons = 87;
constexpr uint8_t kSubtrai = 1;

// The sum of the movements of one type, which becomes one row of the grid.
struct Movimento {
    uint8_t tipo;
    CURRENCY valor;
};

// These two types are taken off the grand total; every other type is added to it.
bool Subtrai(uint8_t tipo) {
    return tipo == TipoMovimentoCaixa::Sangria || tipo == TipoMovimentoCaixa::SangriaCheque;
}

}  // namespace

CCFTotalizadoresDlg::CCFTotalizadoresDlg(QWidget* pai) : CCFDialogEx("Totalizadores", pai) {
    QObject::connect(&m_arvore, &QTreeWidget::currentItemChanged, [this] { OnSelchangedTreeEcf(); });
    QObject::connect(&m_data, &QLineEdit::editingFinished, [this] { OnKillfocusEdtData(); });
    Monta(Coluna({Linha({Rotulado("&Data Movimentação:", Fixo(Controle(m_data, "data"))), Espaco()}),
                  Estica(Linha({Controle(m_arvore, "caixas"), Estica(Controle(m_grade, "grade"), 3)})),
                  Linha({Rotulo("Total Geral:"), Controle(m_total, "total"), Espaco(), BotaoCancelar("&Fechar")})}));
    SetTamanhoInicial(90, 22);
}

// The body runs before the members are destroyed, so the tree and the grid still exist during
// Finaliza.
CCFTotalizadoresDlg::~CCFTotalizadoresDlg() {
    Finaliza();
}

// The connections are handed over before each Inicializa, since filling a control may need them.
// The date is set before Recarrega because the first load filters by it.
bool CCFTotalizadoresDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_arvore.SetConexoes(GetConexoes());
    m_arvore.Inicializa(GetDadosInicializa());
    m_data.SetHoje();
    m_grade.SetConexoes(GetConexoes());
    m_grade.Inicializa(GetDadosInicializa());
    m_grade.OnInitialUpdate();
    Recarrega();
    return true;
}

void CCFTotalizadoresDlg::OnSelchangedTreeEcf() {
    Recarrega();
}

void CCFTotalizadoresDlg::OnKillfocusEdtData() {
    Recarrega();
}

// The grid is reloaded after a failed read too: the list is empty by then, so the rows of the
// earlier choice leave the screen.
void CCFTotalizadoresDlg::Recarrega() {
    CarregarValores();
    m_grade.OnCarregarArray();
}

void CCFTotalizadoresDlg::CarregarValores() {
    CCFCursorEspera espera;
    CCFBufferDados& conexao = *GetConexoes();
    CCFArray<REG_PXTELA_TOTALIZADOR>& linhas = m_grade.GetLista();
    // A read that fails, as on a damaged file or a host that is gone, is told by its cause; the screen shows no totals
    // rather than part of them, and stays for another day or printer.
    const auto falha = [&] {
        linhas.RemoveAll();
        m_total.clear();
        ExibeMensagemErroComoAviso(*conexao.GetUltimoErro());
    };
    const uint32_t data = m_data.GetDataComoNumero();
    const QTreeWidgetItem* selecionado = m_arvore.currentItem();
    // A childless item below another one counts as a register, and its parent then gives the
    // branch. An item with both a parent and children counts as a branch. With the top item, or
    // with nothing chosen, both positions stay 0, the choice for all registers.
    const bool ehCaixa = selecionado != nullptr && selecionado->childCount() == 0 && selecionado->parent() != nullptr;
    const uint32_t caixa = ehCaixa ? CCFTreeCaixas::GetPosicao(selecionado) : 0;
    const QTreeWidgetItem* ramo = ehCaixa ? selecionado->parent() : selecionado;
    const uint32_t filial =
        ramo != nullptr && ramo->parent() != nullptr && ramo->childCount() > 0 ? CCFTreeCaixas::GetPosicao(ramo) : 0;

    CCFArray<CCFDadosCupomMovimentoCaixa> lidos;
    // Both ends of the range are the same date, so one day is read.
    if (const HRESULT hr = conexao.BuscaListaMovimentoCaixa(
            {.ulDataInicio = data, .ulDataFinal = data, .ulPonteiroECF = caixa, .ulPonteiroFilial = filial}, &lidos);
        Failed(hr))
        return falha();
    std::vector<Movimento> movimentos;
    // Movements of one type are merged: two of the same type with 50.00 and 30.00 become a single
    // row of 80.00. The search is linear, over one entry per type found.
    for (const CCFDadosCupomMovimentoCaixa& lido : lidos) {
        auto mesmo = std::ranges::find(movimentos, lido.GetTipo(), &Movimento::tipo);
        if (mesmo == movimentos.end())
            movimentos.push_back({lido.GetTipo(), lido.GetVlrAcumulado()});
        else
            mesmo->valor += lido.GetVlrAcumulado();
    }

    CCFArray<CCFDadosValorFormaPagamento> valores;
    if (const HRESULT hr = conexao.BuscaListaValorFormaPagamento({.ulDataInicial = data,
                                                                  .ulDataFinal = data,
                                                                  .ulPonteiroECF = caixa,
                                                                  .ulPonteiroFilial = filial,
                                                                  .cTipoOrigem = kOrigemCupons,
                                                                  .cAcumular = 1},
                                                                 &valores);
        Failed(hr))
        return falha();

    linhas.RemoveAll();
    CURRENCY total = 0;
    for (const CCFDadosValorFormaPagamento& valor : valores) {
        REG_PXTELA_TOTALIZADOR linha{};
        linha.vValorAcumulado = valor.GetValorAcumulado();
        // A value without a payment form is the change given. With 100.00 received and 15.00 of
        // change, the rows show 100.00 and 15.00 and the total is 85.00. The row keeps the amount
        // as it was read; the flag tells the grid to paint it red.
        if (valor.GetPonteiroFormaPgto() != 0) {
            CCFArray<CCFDadosFormaPagto> formas;
            if (const HRESULT hr =
                    conexao.BuscaFormasPagto({.ulPonteiroFormaPagto = valor.GetPonteiroFormaPgto()}, &formas);
                Failed(hr))
                return falha();
            // A payment form that is not found leaves the description empty, while its amount
            // still counts in the total.
            if (!formas.IsEmpty())
                GravaCampo(linha.szDescricao, formas.GetAt(0).GetDescricao());
            total += linha.vValorAcumulado;
        } else {
            GravaCampo(linha.szDescricao, "Troco");
            linha.lSubtrai = kSubtrai;
            total -= linha.vValorAcumulado;
        }
        linhas.Adiciona(linha);
    }
    for (const Movimento& movimento : movimentos) {
        REG_PXTELA_TOTALIZADOR linha{};
        GravaCampo(linha.szDescricao, GetDescricaoTipoMovimentoCaixa(movimento.tipo));
        linha.vValorAcumulado = movimento.valor;
        linha.lSubtrai = Subtrai(movimento.tipo) ? kSubtrai : 0;
        // The sign is turned for the total alone: a withdrawal of 20.00 is listed as 20.00 and
        // lowers the total by 20.00.
        total += linha.lSubtrai ? -movimento.valor : movimento.valor;
        linhas.Adiciona(linha);
    }
    // Payment forms, change and movements are mixed into one order by description. The comparison
    // is by bytes, so capitals come before small letters and accented letters after the plain
    // ones.
    std::ranges::sort(linhas, [](const REG_PXTELA_TOTALIZADOR& a, const REG_PXTELA_TOTALIZADOR& b) {
        return std::memcmp(a.szDescricao, b.szDescricao, sizeof a.szDescricao) < 0;
    });
    m_total.setText(ParaQt(FormataValorMonetario(total)));
}
