#include "ui/framework/grades/CFPanelConsultaProdutoServicoGrid.h"

#include "base/money/Moeda.h"
#include "base/text/CampoTexto.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "rules/CFRotinasAuxiliares.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int32_t kLocalBusca = 408204;

}  // namespace

CCFPanelConsultaProdutoServicoGrid::CCFPanelConsultaProdutoServicoGrid() {
    m_grade.PermitirDblClk();
    m_quantidade.setText(u"???"_qs);
    m_quantidade.hide();
    Monta(Coluna({Linha({Rotulado("&Nome:", Estica(Controle(m_nome, "nome"))),
                         Botao("Consultar (F3)", "consultar", [this] { OnClickedBtnConsultar(); })}),
                  Estica(Controle(m_grade, "grade")),
                  Linha({Rotulo("Nr. Registros:"), Controle(m_quantidade, "quantidade"), Espaco()})}));
}

CCFPanelConsultaProdutoServicoGrid::~CCFPanelConsultaProdutoServicoGrid() {
    Finaliza();
}

void CCFPanelConsultaProdutoServicoGrid::SetListas(const CCFArray<uint32_t>* inicial, CCFArray<uint32_t>* mostrada) {
    m_inicial = inicial;
    m_mostrada = mostrada;
}

bool CCFPanelConsultaProdutoServicoGrid::OnInitDialog() {
    CCFPanelDialog::OnInitDialog();
    if (m_inicial && m_mostrada && m_inicial != m_mostrada)
        *m_mostrada = *m_inicial;
    m_grade.SetConexoes(GetConexoes());
    m_grade.SetPonteiroFilial(m_filial);
    m_grade.SetPonteiroTabelaPreco(m_tabelaPreco);
    m_grade.SetListaRegistros(m_mostrada);
    m_grade.Inicializa(GetDadosInicializa());
    m_grade.OnInitialUpdate();
    m_grade.OnCarregarArray();
    if (m_grade.GetQuantidadeLinhas() > 0)
        m_grade.SelecionaLinha(1, false);
    MostraQuantidade();
    return true;
}

void CCFPanelConsultaProdutoServicoGrid::OnClickedBtnConsultar() {
    if (!m_mostrada)
        return;
    const CCFCursorEspera espera;
    const std::string texto = m_nome.GetText();
    m_mostrada->RemoveAll();
    // Only the holder's kind, since a service's code would be taken for a product's.
    _REG_CF_FILTRO_PRODUTO_SERVICOPS filtro{.ucTipoOrdenacao = OrdenacaoProduto::Nome,
                                            .cTipoProdutoServico = static_cast<uint8_t>(m_tipo)};
    std::string nome;
    if (!texto.empty()) {
        nome = texto;
        filtro.usQtdBytesNomeProdutoServico = static_cast<uint16_t>(nome.size() + 1);
        filtro.pregNomeProdutoServico = nome.data();
        GravaCampo(filtro.szReferenciaPrincipal, std::string_view(texto).substr(0, 17));
        GravaCampo(filtro.szCodigoProdutoServicoTalvo, std::string_view(texto).substr(0, 15));
    }
    if (const HRESULT hr = GetConexoes()->BuscaPonteirosProdutoServico(filtro, m_mostrada); Failed(hr))
        ErroFatal(hr, kLocalBusca, static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()));
    m_grade.OnCarregarArray();
    if (m_mostrada->IsEmpty()) {
        m_nome.setFocus(Qt::OtherFocusReason);
    } else {
        m_grade.setFocus(Qt::OtherFocusReason);
        m_grade.SelecionaLinha(1, false);
    }
    MostraQuantidade();
}

void CCFPanelConsultaProdutoServicoGrid::MostraQuantidade() {
    const int64_t registros = m_mostrada ? m_mostrada->GetSize() : 0;
    m_quantidade.setText(ParaQt(FormataValorDecimais(CURRENCY{registros} * 10'000, 0)));
    m_quantidade.show();
}

bool CCFPanelConsultaProdutoServicoGrid::PreTrataTecla(const MensagemTecla& mensagem) {
    if (mensagem.tecla == TeclaAtalho::F3) {
        OnClickedBtnConsultar();
        return true;
    }
    if (mensagem.tecla == Tecla::Enter && mensagem.modificadores == 0 && mensagem.controle == &m_grade) {
        OnOK();
        return true;
    }
    return CCFPanelDialog::PreTrataTecla(mensagem);
}
