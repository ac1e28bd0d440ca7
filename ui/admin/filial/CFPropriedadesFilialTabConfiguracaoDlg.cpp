/*
 * Builds the page from two tables and ties its controls to the fields of one branch record. The
 * constructor lays out the checkboxes, pairs the radio buttons and registers with m_vinculo how a
 * control is filled from the record and how it is read back. OnInitDialog then sets input limits
 * and fills the profile list, which the constructor leaves empty. The button for the defaults
 * sends the page through the same bindings in both directions, with PadraoPAF changing the record
 * in between.
 */
#include "ui/admin/filial/CFPropriedadesFilialTabConfiguracaoDlg.h"

#include <QVBoxLayout>

#include "data/records/mestre/PadraoPAF.h"
#include "ui/framework/dialogo/Layout.h"

namespace {

using R = _REG_CF_MESTRE_FILIALPS;

// One row drives a checkbox from end to end: `nome` gives its object name ("EmitePV" becomes
// "pafEmitePV"), `legenda` its text, and `campo`, a pointer to a member, the byte of the record it
// is bound to. A new requirement therefore needs a row here and a higher kQuantidadeExigencias,
// but no further code in the constructor.
struct Exigencia {
    std::string_view nome;  // of the control
    std::string_view legenda;
    uint8_t R::*campo;
};

// In the order of the page's two columns, the first half on the left.
constexpr Exigencia kExigencias[] = {
    {"EmitePV", "Realizar Registro de Pré-Venda (Req. IV - Item 2)", &R::ucConfiguracaoPAF_EmitePV},
    {"RegistroContaCliente", "Registro de lançamento de mesa ou conta cliente (Req. IV - Item 5)",
     &R::ucConfiguracaoPAF_RegistroContaCliente},
    {"ImprimirCodBarrasPV", "Imprimir Cod. Barras PV (Req. V - Item 11)", &R::ucConfiguracaoPAF_ImprimirCodBarrasPV},
    {"EmiteDAV", "Impressão de DAV (Req. VI - Item 1)", &R::ucConfiguracaoPAF_EmiteDAV},
    {"MinasLegal", "PAF-ECF com MINAS LEGAL (p/ estado MG) (Req. IX - Item 2)", &R::ucConfiguracaoPAF_MinasLegal},
    {"CupomMania", "PAF-ECF com CUPOM MANIA (p/ estado RJ) (Req. IX - Item 2a)", &R::ucConfiguracaoPAF_CupomMania},
    {"NotaLegal", "PAF-ECF com NOTA LEGAL (p/ estado DF) (Req. IX - Item 2b)", &R::ucConfiguracaoPAF_NotaLegal},
    {"ParaibaLegal", "PAF-ECF com PARAÍBA LEGAL (p/ estado PB) (Req. IX - Item 2c)",
     &R::ucConfiguracaoPAF_ParaibaLegal},
    {"ImprimeCPF_CNPJ_Adquirente", "Imprimir CPF/CNPJ do adquirente (p/ estado DF) (Req. X)",
     &R::ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente},
    {"TrocoCartao", "Troco cartão (p/ estado SC) (Req. XVI - Item 4 - Alínea a1)", &R::ucConfiguracaoPAF_TrocoCartao},
    {"TrocoEntidade", "Troco entidade sem fins lucrativos (Req. XVI – Item 4 – Alínea a2) ",
     &R::ucConfiguracaoPAF_TrocoEntidade},
    {"ConsultaPrecoTotalizacao", "Consulta de preço - Totalizar itens (Req. XX - Item 1)",
     &R::ucConfiguracaoPAF_ConsultaPrecoTotalizacao},
    {"ConsultaPrecoPV", "Consulta de preço - Transformar em PV (Req. XX - Item 1)",
     &R::ucConfiguracaoPAF_ConsultaPrecoPV},
    {"ConsultaPrecoDAV", "Consulta de preço - Utilizar inf. p/ imprimir DAV (Req. XX - Item 1)",
     &R::ucConfiguracaoPAF_ConsultaPrecoDAV},
    {"RecomporGT", "Executa recomposição de GT se ocorrido inc. do CRO (Req. XXIV - Item 7)",
     &R::ucConfiguracaoPAF_RecomporGT},
    {"Encerrantes", "Controle de encerrantes (Req. XXV - Item 1)", &R::ucConfiguracaoPAF_Encerrantes},
    {"EmitirNFe", "Emitir NF-e (Req. XXVIII – item 2 – Alínea a) ", &R::ucConfiguracaoPAF_EmitirNFe},
    {"EmitirNFCe", "Emitir NFC-e (Req. XXVIII – item 2 – Alínea b)", &R::ucConfiguracaoPAF_EmitirNFCe},
    {"ImprimirMD5NFeNFCe", "Imprimir MD-5 nas NF-e e NFC-e (Req. XXVIII – item 3) ",
     &R::ucConfiguracaoPAF_ImprimirMD5NFeNFCe},
    {"NotaManualTelaDiversa", "Informar Nota Manual Tela Diversa (Req. XXVIII - Item 7)",
     &R::ucConfiguracaoPAF_NotaManualTelaDiversa},
    {"NotaManualTelaCupom", "Informar Nota Manual Tela Cupom (Req. XXVIII - Item 8)",
     &R::ucConfiguracaoPAF_NotaManualTelaCupom},
    {"EmiteDAVOS", "Emissão DAV-OS (Req. LI - Item 1)", &R::ucConfiguracaoPAF_EmiteDAVOS},
    {"EmiteContaCliente", "Emissão de Conta de cliente (Req. LII - Item 1)", &R::ucConfiguracaoPAF_EmiteContaCliente},
    {"TransmitirRDZAutomaticamente", "Transmitir arquivos Redução Z automaticamente (Req. LVIII)  ",
     &R::ucConfiguracaoPAF_TransmitirRDZAutomaticamente},
    {"BloquearECFRDZPendentes", "Bloquear o uso do ECF após 10 reduções Z pendentes (Req. LVIII itens 4.2.3 e 4.3) ",
     &R::ucConfiguracaoPAF_BloquearECFRDZPendentes},
    {"TransmitirEstoqueAutomaticamente", "Transmitir arquivos Estoque automaticamente (Req. LIX) ",
     &R::ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente},
    {"PostosCombustiveis", "Req. específico para postos de combustíveis (BLOCO II)",
     &R::ucConfiguracaoPAF_PostosCombustiveis},
    {"BaresRestaurantes", "Req. para bares, restaurantes e similares (BLOCO III)",
     &R::ucConfiguracaoPAF_BaresRestaurantes},
    {"FarmaciaManipulacao", "Requisito para farmácia de manipulação (BLOCO IV)",
     &R::ucConfiguracaoPAF_FarmaciaManipulacao},
    {"TransportePassageiros", "Requisito para transporte de passageiros (BLOCO VI)",
     &R::ucConfiguracaoPAF_TransportePassageiros},
    {"PostoPedagio", "Requisito para Posto de pedágio (BLOCO VII)", &R::ucConfiguracaoPAF_PostoPedagio},
    {"EstacionamentoMoteis", "Requisito p/ estacionamento, motéis etc. (BLOCO VII)",
     &R::ucConfiguracaoPAF_EstacionamentoMoteis},
    {"PrestServCinemasEspetaculos", "Requisito para Prest. Serv. Cinemas, espet. etc. (BLOCO IX)",
     &R::ucConfiguracaoPAF_PrestServCinemasEspetaculos},
    {"GerarArquivosFISCO", "Gerar arquivos p/ envio ao FISCO (BLOCO X) ", &R::ucConfiguracaoPAF_GerarArquivosFISCO},
};
// The table and m_exigencias are walked with the same index, so their sizes must agree. A row
// added without raising the constant would make the loops run past the end of the array; a missing
// one would leave a checkbox with no text, place or field.
static_assert(std::size(kExigencias) == CCFPropriedadesFilialTabConfiguracaoDlg::kQuantidadeExigencias);
// Index of the first row that goes to the right column. With 34 rows, 0 to 16 ("EmitePV" to
// "EmitirNFe") stand on the left and 17 to 33 ("EmitirNFCe" to "GerarArquivosFISCO") on the right.
// It does not follow the table's size, so adding rows calls for a new value if the halves are to
// stay even.
constexpr size_t kPrimeiraDireita = 17;

// Shown sorted by text, each with the value stored for it.
constexpr std::pair<std::string_view, uint8_t> kPerfis[] = {
    {"ND", PerfilPAF::NaoDefinido},
    {"R", PerfilPAF::R},
    {"S", PerfilPAF::S},
    {"T", PerfilPAF::T},
    {"U", PerfilPAF::U},
    {"V", PerfilPAF::V},
    {"W", PerfilPAF::W},
    {"X", PerfilPAF::X},
    {"Y", PerfilPAF::Y},
    {"Z", PerfilPAF::Z},
};

}  // namespace

// The two checkbox columns are filled before Monta, which takes them as finished layouts. Groups
// and bindings come after the layout and do not depend on values, since no record is read here.
CCFPropriedadesFilialTabConfiguracaoDlg::CCFPropriedadesFilialTabConfiguracaoDlg() {
    QBoxLayout* colunas[2] = {CriaParaQt<QVBoxLayout>(), CriaParaQt<QVBoxLayout>()};
    for (size_t i = 0; i < std::size(kExigencias); ++i) {
        const Exigencia& exigencia = kExigencias[i];
        QCheckBox& caixa = m_exigencias[i];
        caixa.setText(ParaQt(exigencia.legenda));
        caixa.setObjectName(ParaQt("paf" + std::string(exigencia.nome)));
        colunas[i >= kPrimeiraDireita ? 1 : 0]->addWidget(&caixa);
    }
    // The stretch at the end takes up spare height, so the checkboxes stay packed at the top of
    // their column instead of spreading out.
    for (QBoxLayout* coluna : colunas) {
        coluna->setContentsMargins(0, 0, 0, 0);
        coluna->addStretch();
    }
    Monta(Coluna({
        Linha({Rotulado("UF:", Largura(Controle(m_uf, "uf"), 4)),
               Botao("Definição Padrão", "definicaoPadrao", [this] { OnClickedBtnDefinicaoPadrao(); }), Espaco(),
               Rotulado("Perfil:", Controle(m_perfil, "perfil"))}),
        Linha({Rotulado("Tipo Funcionamento:",
                        Linha({Controle(m_standAlone, "standAlone"), Controle(m_onLine, "onLine")})),
               Espaco(),
               Rotulado("Tipo equipamento emissor DAV:",
                        Linha({Controle(m_ecf, "ecf"), Controle(m_naoFiscal, "naoFiscal")}))}),
        Linha({ItemLayout{.layout = colunas[0], .peso = 1}, ItemLayout{.layout = colunas[1], .peso = 1}}),
        Linha({Rotulado("Limite Troco Cartão:", Largura(Controle(m_limiteTrocoCartao, "limiteTrocoCartao"), 12)),
               Espaco()}),
    }));
    // Radio buttons that share a parent exclude one another in Qt. Two groups keep the choices
    // independent: without them, picking "ECF" could uncheck "On-line".
    m_rede.addButton(&m_standAlone);
    m_rede.addButton(&m_onLine);
    m_emissorDAV.addButton(&m_ecf);
    m_emissorDAV.addButton(&m_naoFiscal);

    m_vinculo.Valor(m_limiteTrocoCartao, &R::vLimiteTrocoCartao);
    m_vinculo.Texto(m_uf, &R::szUFFilial);
    // With no profile selected the stored one stays, even when this page was not shown.
    m_vinculo.Lista(m_perfil, &R::ucConfiguracaoPAF_Perfil);
    // Bound with three states because a requirement's byte can hold more than yes or no; Marca,
    // used for plain switches, would not offer the third state.
    for (size_t i = 0; i < std::size(kExigencias); ++i)
        m_vinculo.TresEstados(m_exigencias[i], kExigencias[i].campo);
    // One binding serves both radio pairs, with m_standAlone as the control that stands for it. On
    // loading, just the first value of each pair is tested: a byte other than StandAlone shows as
    // "On-line", and one other than ImpressoraFiscal as "Imp. Não Fiscal".
    m_vinculo.Liga(
        &m_standAlone,
        [this](const R& r) {
            (r.ucConfiguracaoPAF_TipoFuncionamentoRede == TipoFuncionamentoRede::StandAlone ? m_standAlone : m_onLine)
                .setChecked(true);
            (r.ucConfiguracaoPAF_EquipamentoEmissorDAV == EquipamentoEmissorDAV::ImpressoraFiscal ? m_ecf : m_naoFiscal)
                .setChecked(true);
        },
        [this](R& r) {
            // Saving tests the second button of each pair, so a page on which neither was ever
            // checked stores StandAlone and ImpressoraFiscal. An unknown byte that loaded as
            // "On-line" is written back as OnLine, not as it was.
            r.ucConfiguracaoPAF_TipoFuncionamentoRede =
                m_onLine.isChecked() ? TipoFuncionamentoRede::OnLine : TipoFuncionamentoRede::StandAlone;
            r.ucConfiguracaoPAF_EquipamentoEmissorDAV = m_naoFiscal.isChecked()
                                                            ? EquipamentoEmissorDAV::ImpressoraNaoFiscal
                                                            : EquipamentoEmissorDAV::ImpressoraFiscal;
            return true;
        });
}

bool CCFPropriedadesFilialTabConfiguracaoDlg::OnInitDialog() {
    CCFPaginaFilial::OnInitDialog();
    m_limiteTrocoCartao.SetPodeNegativo(false);
    m_limiteTrocoCartao.setAlignment(Qt::AlignRight);
    m_uf.LimitText(2);
    for (const auto& [texto, valor] : kPerfis)
        m_perfil.Adiciona(texto, valor);
    // A QComboBox makes its first item current when one is added to an empty list. Without this
    // line "ND" would look chosen on a page that has loaded nothing, and saving would put it over
    // the stored profile.
    m_perfil.setCurrentIndex(-1);
    return true;
}

// Goes through a copy of the record, so that the page holds the defaults and nothing is stored before the dialog
// applies them.
void CCFPropriedadesFilialTabConfiguracaoDlg::OnClickedBtnDefinicaoPadrao() {
    // With no settings object the proposal starts from an empty record, so the button works on the
    // page's values alone.
    R proposta = m_configuracao ? m_configuracao->GetDados() : R{};
    // Takes in what the user has typed but not applied, so fields that the defaults leave alone
    // come back unchanged. It has to precede Aplica: the other way round, the page's old values
    // would overwrite the defaults just set.
    m_vinculo.Guarda(proposta);
    PadraoPAF::Aplica(m_uf.GetText(), proposta);
    // Shows the whole proposal, not just the changed fields, through the bindings that also load a
    // branch.
    m_vinculo.Carrega(proposta);
}
