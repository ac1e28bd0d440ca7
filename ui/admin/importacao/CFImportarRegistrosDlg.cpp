/*
 * Lets the user pick registers and brings them from the ERP. The table kCadastros drives the
 * dialog: its index is shared by m_caixas and m_ultimaImportacao, and each entry gives the label,
 * the control name, the flag for the mask and the getters of the last import's date and time.
 * OnInitDialog fills in the dates, and OnOK joins the ticked flags into a mask, runs the import,
 * records the new dates under the same mask and closes. A stopped or failed import returns before
 * the dates are touched and leaves the dialog open.
 */
#include "ui/admin/importacao/CFImportarRegistrosDlg.h"

#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/FlagCadastro.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "ui/admin/importacao/MsgImportacao.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

using namespace FlagCadastro;
using M = CCFDadosMestre;

// The message that says that nothing was chosen serves the lists of export fields too.
constexpr NumeroMensagem kNadaEscolhido = Msg::ExportacaoSemCampos;

// The box for the ERP's own text: an error kind names a box kind, and a fatal one is only shown here.
TipoCaixa GetTipoCaixa(uint8_t tipoErro) {
    // Kinds without a case of their own, the fatal one among them, fall to the warning box.
    switch (tipoErro) {
        case TipoErro::Questionamento: return TipoCaixa::Pergunta;
        case TipoErro::Erro: return TipoCaixa::Erro;
        case TipoErro::Informacao: return TipoCaixa::Informacao;
        default: return TipoCaixa::Aviso;
    }
}

}  // namespace

// In the order of the dialog. The company (0x1000) is not imported from here.
const std::array<CCFImportarRegistrosDlg::Cadastro, 13> CCFImportarRegistrosDlg::kCadastros = {{
    {"Usuários", "usuarios", Usuarios, &M::GetDataAtualizacaoUsuario, &M::GetHoraAtualizacaoUsuario},
    {"Filiais", "filiais", Filiais, &M::GetDataAtualizacaoFiliais, &M::GetHoraAtualizacaoFiliais},
    {"Clientes", "clientes", Clientes, &M::GetDataAtualizacaoClientes, &M::GetHoraAtualizacaoClientes},
    {"Vendedores", "vendedores", Vendedores, &M::GetDataAtualizacaoVendedores, &M::GetHoraAtualizacaoVendedores},
    {"Formas de Pagamento", "formasPagamento", FormasPagamento, &M::GetDataAtualizacaoFormasPagamento,
     &M::GetHoraAtualizacaoFormasPagamento},
    {"Condições de Pagamento", "condicoesPagamento", CondicoesPagamento, &M::GetDataAtualizacaoCondicoesPagamento,
     &M::GetHoraAtualizacaoCondicoesPagamento},
    {"Mensagens", "mensagens", Mensagens, &M::GetDataAtualizacaoMensagens, &M::GetHoraAtualizacaoMensagens},
    {"Tabelas de Preços", "tabelasPreco", TabelasPreco, &M::GetDataAtualizacaoTabPrecos,
     &M::GetHoraAtualizacaoTabPrecos},
    {"Unidades de Medida", "unidadesMedida", UnidadesMedida, &M::GetDataAtualizacaoUnidadesMedida,
     &M::GetHoraAtualizacaoUnidadesMedida},
    {"Produtos/Serviços", "produtos", ProdutosServicos, &M::GetDataAtualizacaoProdutosServicos,
     &M::GetHoraAtualizacaoProdutosServicos},
    {"Estoque de Produtos", "estoque", EstoqueProdutos, &M::GetDataAtualizacaoEstoqueProdutos,
     &M::GetHoraAtualizacaoEstoqueProdutos},
    {"Emissores ECF", "emissoresECF", EmissoresECF, &M::GetDataAtualizacaoEmissoresECF,
     &M::GetHoraAtualizacaoEmissoresECF},
    {"Equipamentos", "equipamentos", Equipamentos, &M::GetDataAtualizacaoEquipamentos,
     &M::GetHoraAtualizacaoEquipamentos},
}};

CCFImportarRegistrosDlg::CCFImportarRegistrosDlg() : CCFDialogEx("Importar Registros") {
    int largura = 0;
    // The labels are set first because the widest box can only be measured once it has its text;
    // the second loop then gives that width to all of them.
    for (size_t i = 0; i < kCadastros.size(); ++i) {
        m_caixas[i].setText(ParaQt(kCadastros[i].texto));
        largura = std::max(largura, m_caixas[i].sizeHint().width());
    }
    // The dates stand in one column.
    for (QCheckBox& caixa : m_caixas)
        caixa.setMinimumWidth(largura);
    // Reserves room for a full date and time, so that a row with no date takes as much space as
    // one that has it.
    for (QLabel& data : m_ultimaImportacao)
        data.setMinimumWidth(data.fontMetrics().horizontalAdvance(u"00/00/0000 - 00:00:00"_qs));
    // Builds one row from its index. The date's control name comes from the register's: "clientes"
    // gives the box "clientes" and the label "data_clientes".
    auto linha = [this](size_t i) {
        const std::string nome(kCadastros[i].nome);
        return Linha({Controle(m_caixas[i], nome), Estica(Controle(m_ultimaImportacao[i], "data_" + nome))});
    };
    Monta(Coluna({
        Grupo("Cadastros", Coluna({linha(0), linha(1), linha(2), linha(3), linha(4), linha(5), linha(6), linha(7),
                                   linha(8), linha(9), linha(10), linha(11), linha(12)})),
        Linha({Botao("&Marcar Todos", "todos", [this] { OnClickedMarcarTodos(); }), Espaco(), BotaoOk(),
               BotaoCancelar()}),
    }));
}

bool CCFImportarRegistrosDlg::OnInitDialog() {
    const bool resultado = CCFDialogEx::OnInitDialog();
    // An unread record leaves every date empty, and is not told.
    CCFDadosMestre mestre;
    // The record is cleared after a failed read, so the loop below works on empty dates and not on
    // whatever the read left in it.
    if (Failed(GetConexoes()->LeMestre(&mestre)))
        mestre.Limpar();
    for (size_t i = 0; i < kCadastros.size(); ++i) {
        // The getters are pointers to members of the master record, which lets one loop serve all
        // registers. A date of 0 means no import yet and shows an empty text, whatever the hour.
        const uint32_t data = (mestre.*kCadastros[i].data)();
        m_ultimaImportacao[i].setText(
            data == 0 ? QString() : ParaQt(CCFDataEx(data, (mestre.*kCadastros[i].hora)()).GetDataHora()));
        m_ultimaImportacao[i].show();
    }
    return resultado;
}

void CCFImportarRegistrosDlg::OnClickedMarcarTodos() {
    for (QCheckBox& caixa : m_caixas)
        caixa.setChecked(true);
}

uint32_t CCFImportarRegistrosDlg::GetMascara() const {
    // Each ticked box adds its register's flag with a bitwise or: ticking Clientes and Vendedores
    // gives Clientes | Vendedores, and ticking nothing gives 0, which OnOK refuses.
    uint32_t mascara = 0;
    for (size_t i = 0; i < kCadastros.size(); ++i) {
        if (m_caixas[i].isChecked())
            mascara |= kCadastros[i].flag;
    }
    return mascara;
}

void CCFImportarRegistrosDlg::OnOK() {
    const CCFCursorEspera espera;
    const uint32_t mascara = GetMascara();
    // Refused before the connection is used, and the dialog stays open for a choice.
    if (mascara == 0) {
        ExibeMensagem(kNadaEscolhido, kCaixaAviso);
        return;
    }
    CCFBufferDados& conexao = *GetConexoes();
    HRESULT hr = S_OK;
    // Declared outside the block with hr, because the stop can only be asked of trabalho while it
    // exists, and the result is needed after it has ended.
    bool parou = false;
    {
        // Ended before any box, which must take the keys.
        const CCFTrabalhoLongo trabalho(*this, conexao);
        hr = conexao.AtualizarBaseDados(mascara);
        // The row under the controls tells a stopped import, which changed nothing; the dialog stays for another try.
        parou = Failed(hr) && trabalho.Parou();
    }
    if (parou)
        return;
    // A real failure, as a stop by the user has already returned. No date is recorded, so the
    // dates on show still tell the last import that succeeded.
    if (Failed(hr)) {
        MostraErroImportacao();
        return;
    }
    // The registers have arrived whatever becomes of their dates, but a date left behind would say otherwise.
    const bool gravouDatas = Succeeded(conexao.GravaDataAtualizacoes(mascara));
    // A copy taken right after the write, so that the success box can come first and the reason
    // still be shown after it. It is only used when the write failed.
    const CCFDadosErro erroDatas = *conexao.GetUltimoErro();
    ExibeMensagem(Msg::ImportacaoConcluida, kCaixaInformacao);
    if (!gravouDatas)
        ExibeMensagemErroComoAviso(erroDatas);
    // Closes even when the dates could not be recorded, since the import itself succeeded.
    CCFDialogEx::OnOK();
}

void CCFImportarRegistrosDlg::MostraErroImportacao() {
    // Shows the text held in the connection's last error, so it must be called before another
    // operation on the connection can replace it. An error without text gets the general message
    // that the import was not concluded.
    const CCFDadosErro erro = *GetConexoes()->GetUltimoErro();
    const std::string texto = erro.GetMensagemErro();
    if (texto.empty())
        ExibeMensagem(Msg::ImportacaoNaoConcluida, kCaixaAviso);
    else
        ExibeMensagemTexto(GetTipoCaixa(erro.GetTipoErro()), texto);
}
