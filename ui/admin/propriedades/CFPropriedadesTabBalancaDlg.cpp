#include "ui/admin/propriedades/CFPropriedadesTabBalancaDlg.h"

#include "base/text/LimpezaTexto.h"

CCFPropriedadesTabBalancaDlg::CCFPropriedadesTabBalancaDlg() {
    using R = _REG_CF_MESTREPS;
    const auto utilizada = [this] { return m_utiliza.isChecked(); };
    Monta(Coluna(
        {Controle(m_utiliza, "utilizaBalanca"),
         Grupo(
             "Código de Barras",
             Coluna({Formulario({{"Identificador:", Fixo(Controle(m_identificador, "identificador"))},
                                 {"Quant. Dígitos Verificadores:", Fixo(Controle(m_verificadores, "verificadores"))}}),
                     Linha({Grupo("Código do Produto",
                                  Formulario({{"Quant. Dígitos:", Fixo(Controle(m_digitosCodigo, "digitosCodigo"))},
                                              {"Tipo:", Linha({Controle(m_numerico, "numerico"),
                                                               Controle(m_alfanumerico, "alfanumerico")})}})),
                            Grupo("Informação",
                                  Formulario(
                                      {{"Quant. Dígitos:", Fixo(Controle(m_digitosInformacao, "digitosInformacao"))},
                                       {"Casas Decimais:", Fixo(Controle(m_decimais, "decimais"))},
                                       {"Tipo:", Linha({Controle(m_valor, "valor"), Controle(m_peso, "peso")})}})),
                            Espaco()})})),
         Espaco()}));
    for (QWidget* controle :
         std::initializer_list<QWidget*>{&m_identificador, &m_decimais, &m_digitosInformacao, &m_digitosCodigo,
                                         &m_verificadores, &m_peso, &m_valor, &m_alfanumerico, &m_numerico})
        HabilitaQuando(*controle, utilizada);

    m_vinculoUso.Marca(m_utiliza, &R::ucUtilizaBalanca);
    m_vinculoCodigo.Liga(
        &m_identificador, [this](const R& r) { m_identificador.SetText(VeCampo(r.szIdentificadorCodigoBarras)); },
        [this](R& r) {
            GravaCampo(r.szIdentificadorCodigoBarras, SomenteNumeros(m_identificador.GetText()));
            return true;
        });
    // Each count is one byte of the record: a larger number is refused, not cut.
    m_vinculoCodigo.Numero(m_decimais, &R::ucQtdDecimaisCodigoBarras);
    m_vinculoCodigo.Numero(m_digitosInformacao, &R::ucQtdInformacaoCodigoBarras);
    m_vinculoCodigo.Numero(m_digitosCodigo, &R::ucQtdCodProdCodigoBarras);
    m_vinculoCodigo.Numero(m_verificadores, &R::ucQtdVerificadorCodigoBarras);
    // An unknown kind leaves the buttons as they are; storing gives one of the two.
    m_vinculoCodigo.Liga(
        &m_valor,
        [this](const R& r) {
            if (r.ucTipoInformacaoCodigoBarras == TipoInformacaoCodigoBarras::Quantidade)
                m_peso.setChecked(true);
            else if (r.ucTipoInformacaoCodigoBarras == TipoInformacaoCodigoBarras::Preco)
                m_valor.setChecked(true);
        },
        [this](R& r) {
            r.ucTipoInformacaoCodigoBarras =
                m_valor.isChecked() ? TipoInformacaoCodigoBarras::Preco : TipoInformacaoCodigoBarras::Quantidade;
            return true;
        });
    m_vinculoCodigo.Liga(
        &m_numerico,
        [this](const R& r) {
            if (r.ucTipoCodProdCodigoBarras == 1)
                m_alfanumerico.setChecked(true);
            else if (r.ucTipoCodProdCodigoBarras == 0)
                m_numerico.setChecked(true);
        },
        [this](R& r) {
            r.ucTipoCodProdCodigoBarras = m_numerico.isChecked() ? 0 : 1;
            return true;
        });
}

bool CCFPropriedadesTabBalancaDlg::OnInitDialog() {
    CCFTabDialog::OnInitDialog();
    m_utiliza.setChecked(false);
    for (CCFEditValor* campo : {&m_decimais, &m_digitosInformacao, &m_digitosCodigo, &m_verificadores}) {
        campo->SetDecimais(0);
        campo->SetInteiros(3);
        campo->SetPodeNegativo(false);
    }
    m_valor.setChecked(true);
    m_numerico.setChecked(true);
    return true;
}

void CCFPropriedadesTabBalancaDlg::SetDados(CCFDadosMestre* mestre) {
    m_mestre = mestre;
    m_vinculoUso.Carrega(mestre->GetDados());
    if (m_utiliza.isChecked())
        m_vinculoCodigo.Carrega(mestre->GetDados());
}

QWidget* CCFPropriedadesTabBalancaDlg::GetDados() {
    if (!m_mestre)
        return nullptr;
    m_vinculoUso.Guarda(m_mestre->GetDados());
    return m_utiliza.isChecked() ? m_vinculoCodigo.Guarda(m_mestre->GetDados()) : nullptr;
}
