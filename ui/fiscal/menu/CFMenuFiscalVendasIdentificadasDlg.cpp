/*
 * Asks for a branch, a month and a CPF or CNPJ, and has a generator write the file of the matching
 * sales. The kind of person chosen sets the mask and the check of the document field, both at the
 * opening and at each click. OK goes on only when branch, month and document pass their checks,
 * runs the generator as a long work, and closes the dialog when the file was generated.
 */
#include "ui/fiscal/menu/CFMenuFiscalVendasIdentificadasDlg.h"

#include "base/dates/CFDataEx.h"
#include "base/text/Mensagens.h"
#include "fiscal/paf/CFGeradorArquivoVendasIdentificadas.h"
#include "rules/MsgVenda.h"
#include "ui/fiscal/menu/AcessoMenuFiscal.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int32_t kLocalGeradorNaoIniciado = 433381;
constexpr int32_t kComponenteMenuFiscal = 1151;

}  // namespace

CCFMenuFiscalVendasIdentificadasDlg::CCFMenuFiscalVendasIdentificadasDlg()
    : CCFDialogEx("Vendas pelo CPF/CNPJ"), m_fisica(u"F&ísica"_qs), m_juridica(u"&Jurídica"_qs) {
    // A click on the button already chosen also fires this signal, and so also clears the
    // document.
    for (QRadioButton* tipo : {&m_fisica, &m_juridica})
        QObject::connect(tipo, &QRadioButton::clicked, this, [this] { AplicaTipoPessoa(); });
    Monta(Coluna(
        {Formulario({{"&Filial:", m_filial.ComDescricao("filial")}, {"&Período:", Fixo(Controle(m_mes, "mes"))}}),
         Grupo("Identificação", Linha({Controle(m_fisica, "fisica"), Controle(m_juridica, "juridica"), Espaco()})),
         Formulario({{"CPF/C&NPJ:", Fixo(Largura(Controle(m_documento, "documento"), 18))}}), BotoesOkCancelar()}));
    // The check of the digits waits for OK, which tells what is wrong.
    m_documento.SetMostrarMensagem(false);
    SetTamanhoInicial(64, 0);
}

bool CCFMenuFiscalVendasIdentificadasDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_filial.InicializaCom(*this);
    m_filial.SetPosicao(0);
    m_mes.SetHoje();
    m_fisica.setChecked(true);
    // Called by hand because setChecked does not emit clicked; the field would otherwise not get
    // its mask at the opening.
    AplicaTipoPessoa();
    return true;
}

void CCFMenuFiscalVendasIdentificadasDlg::AplicaTipoPessoa() {
    // A CPF has 11 digits (3+3+3+2) and a CNPJ 14 (2+3+3+4+2), so text typed under one mask can't
    // be kept under the other.
    if (m_fisica.isChecked())
        m_documento.SetMascara(TipoCritica::CPF, "###.###.###-##", false);
    else
        m_documento.SetMascara(TipoCritica::CNPJ, "##.###.###/####-##", false);
    m_documento.SetText("");
}

void CCFMenuFiscalVendasIdentificadasDlg::OnOK() {
    const uint32_t filial = m_filial.GetPosicao();
    const uint32_t mes = m_mes.GetDataComoNumero();
    if (filial == 0) {
        ExibeMensagem(Msg::VendaSemFilial, kCaixaAviso);
        return;
    }
    // The month field gives 0 when it holds no date.
    if (mes == 0) {
        ExibeMensagem(Msg::MesEstoqueNaoInformado, kCaixaAviso);
        return;
    }
    if (!m_documento.MascaraOk()) {
        ExibeMensagem(Msg::DocumentoInvalido, kCaixaAviso);
        return;
    }
    CCFGeradorArquivoVendasIdentificadas gerador;
    gerador.SetConexoes(GetConexoes());
    if (const HRESULT hr = gerador.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); Failed(hr))
        ErroFatal(hr, kLocalGeradorNaoIniciado, kComponenteMenuFiscal);
    bool gerado = false;
    {
        const CCFCursorEspera espera;
        const CCFTrabalhoLongo trabalho(*this, *GetConexoes());
        // The document goes as the field's text, and the month as a date built from the field's
        // number.
        gerado = gerador.GerarArquivo(filial, m_documento.GetText(), CCFDataEx(mes, 0));
        // Tested before the result, so that a stopped work is not reported as an error.
        if (trabalho.Parou())
            return;
    }
    if (!gerado) {
        ExibeUltimoErro(*this);
        return;
    }
    ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, gerador.GetNomeArquivo());
    EndDialog(IDOK);
}
