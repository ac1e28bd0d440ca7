#include "ui/framework/controles/edicao/CFEditData.h"

#include "base/dates/CFDataEx.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/MsgTela.h"

void CCFEditData::SetTipoData(CCFTipoData tipo) {
    m_tipo = tipo;
    SetMascaraEx(tipo == CCFTipoData::Dia ? "##/##/####" : "##/####");
}

uint32_t CCFEditData::ComoDia(uint32_t numero) const {
    return m_tipo == CCFTipoData::Dia || numero == 0 ? numero : numero * 100 + 1;
}

uint32_t CCFEditData::GetDataComoNumero() const {
    CCFDataEx data;
    if (m_tipo == CCFTipoData::Dia) {
        data.SetData(GetText());
        return data.GetData();
    }
    data.SetMesAno(GetText());
    return data.GetData() / 100;
}

void CCFEditData::SetData(uint32_t data) {
    const CCFDataEx dia(ComoDia(data));
    SetText(m_tipo == CCFTipoData::Dia ? dia.GetData("/") : dia.GetMesAno("/"));
}

void CCFEditData::SetHoje() {
    const uint32_t hoje = CCFDataEx::Hoje().GetData();
    SetData(m_tipo == CCFTipoData::Dia ? hoje : hoje / 100);
}

void CCFEditData::SetPeriodo(uint32_t inicio, uint32_t fim) {
    m_inicio = ComoDia(inicio);
    m_fim = ComoDia(fim);
}

bool CCFEditData::ValidaTexto() {
    const uint32_t numero = ComoDia(GetDataComoNumero());
    return numero >= m_inicio && (m_fim == 0 || numero <= m_fim) && EhDoCalendario();
}

bool CCFEditData::EhDoCalendario() const {
    const uint32_t numero = ComoDia(GetDataComoNumero());
    // EhDataValida lets day 0 pass, on which date arithmetic throws.
    const CCFDataEx data(numero);
    return numero == 0 || (data.GetDia() != 0 && data.EhDataValida());
}

void CCFEditData::ExibeRecusa() const {
    if (EhDoCalendario())
        ExibeMensagem(Msg::DataDigitadaInvalida, kCaixaAviso);
    else
        ExibeMensagemFormatada(m_tipo == CCFTipoData::Dia ? Msg::DataInexistente : Msg::MesAnoInvalido, kCaixaAviso,
                               Apara(GetText()), GetNomeCampo(*this));
}

// The same reason as the dialog's check gives, so that whoever leaves the box by the keyboard learns it too.
void CCFEditData::OnSaidaRecusada(bool /*oculto*/) {
    ExibeRecusa();
}
