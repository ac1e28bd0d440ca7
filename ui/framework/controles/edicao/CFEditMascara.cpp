#include "ui/framework/controles/edicao/CFEditMascara.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>

#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "ui/framework/dialogo/TextoQt.h"

namespace {

bool EhLugarDeDigito(char marca) {
    return marca == '#' || marca == '$';
}

bool EhLugar(char marca) {
    return EhLugarDeDigito(marca) || marca == '?' || marca == '@' || marca == CCFEditMascara::kLetra;
}

char GetVazio(char marca) {
    return EhLugarDeDigito(marca) ? '0' : EhLugar(marca) ? ' ' : marca;
}

bool Cabe(char marca, char c) {
    // As a signed byte an accented letter is below the space too.
    if (static_cast<signed char>(c) < ' ')
        return false;
    const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    switch (marca) {
        case '#':
        case '$': return EhDigito(c);
        case '?': return letra || EhDigito(c);
        case CCFEditMascara::kLetra: return letra;
        case '@': return true;
        default: return c == marca;
    }
}

bool EhBotaoCancelar(const QWidget& controle) {
    const auto* botao = qobject_cast<const QAbstractButton*>(&controle);
    return botao && (DeQt(botao->objectName()) == "cancelar" || DeQt(botao->text().remove(u'&')) == "Cancelar");
}

}  // namespace

CCFEditMascara::CCFEditMascara(std::string_view mascara) {
    CCFEditMascara::SetMascara(mascara);
}

CCFEditMascara::CCFEditMascara(TipoCritica critica) {
    SetMascara(critica, critica == TipoCritica::CNPJ ? CCriticaCGC::kMascara : CCriticaCPF::kMascara, true);
}

std::string CCFEditMascara::ConverteMascara(std::string_view mascara) {
    std::string interna(mascara);
    for (char& c : interna)
        c = EhDigito(c) ? '#' : c == 'a' ? '?' : c == 'z' ? kLetra : c;
    return interna;
}

void CCFEditMascara::SetMascara(std::string_view mascara) {
    SetMascaraEx(ConverteMascara(mascara));
}

void CCFEditMascara::SetMascara(TipoCritica critica, std::string_view mascara, bool mostrar) {
    m_critica.reset();
    if (critica == TipoCritica::CNPJ)
        m_critica = std::make_unique<CCriticaCGC>();
    else if (critica == TipoCritica::CPF)
        m_critica = std::make_unique<CCriticaCPF>();
    m_tipoCritica = critica;
    SetOptions(OpcaoMascara::Mostrar, mostrar ? +OpcaoMascara::Mostrar : 0);
    SetMascara(mascara);
}

void CCFEditMascara::SetMascaraEx(std::string_view mascara) {
    const bool vazio = text().isEmpty() || GetText() == GetMascaraVazia();
    m_mascara = mascara;
    SetLargura(std::ssize(m_mascara));
    if (vazio)
        ApagaConteudo();
}

void CCFEditMascara::SetMostrarMascara(bool mostrar) {
    SetOptions(OpcaoMascara::Mostrar, mostrar ? +OpcaoMascara::Mostrar : 0);
    ApagaConteudo();
}

std::string CCFEditMascara::GetMascaraVazia() const {
    std::string vazia = m_mascara;
    std::ranges::transform(vazia, vazia.begin(), GetVazio);
    return vazia;
}

void CCFEditMascara::ApagaConteudo() {
    m_textoConforme = true;
    Mostra(MostraMascara() ? GetMascaraVazia() : "", 0);
}

void CCFEditMascara::SetText(std::string_view texto) {
    m_textoConforme = true;
    if (texto.empty())
        ApagaConteudo();
    else
        Mostra(texto, 0);
}

std::string CCFEditMascara::GetTextEx() const {
    const std::string texto = GetText();
    std::string dados;
    for (size_t i = 0; i < std::min(texto.size(), m_mascara.size()); ++i)
        if (EhLugar(m_mascara[i]))
            dados += texto[i];
    return dados;
}

void CCFEditMascara::SetTextEx(std::string_view dados) {
    std::string texto;
    for (const char marca : m_mascara) {
        if (dados.empty() && !MostraMascara())
            break;
        if (!EhLugar(marca)) {
            texto += marca;
        } else if (!dados.empty() && Cabe(marca, dados.front())) {
            texto += dados.front();
            dados.remove_prefix(1);
        }
    }
    m_textoConforme = true;
    Mostra(texto, 0);
}

void CCFEditMascara::SetTextTestando(std::string_view texto) {
    const std::optional<std::string> encaixado = Encaixa(texto);
    m_textoConforme = encaixado.has_value();
    Mostra(encaixado ? *encaixado : texto, 0);
}

std::optional<std::string> CCFEditMascara::Encaixa(std::string_view texto) const {
    const bool comLiterais = !MostraMascara() || texto.size() == m_mascara.size();
    if (!comLiterais && std::ssize(texto) != std::ranges::count_if(m_mascara, EhLugar))
        return std::nullopt;
    std::string saida = m_mascara;
    for (char& marca : saida) {
        if (!EhLugar(marca) && (!comLiterais || texto.empty()))
            continue;
        if (texto.empty() || !Cabe(marca, texto.front()))
            return std::nullopt;
        marca = texto.front();
        texto.remove_prefix(1);
    }
    return saida;
}

std::string CCFEditMascara::GetTextoNaMascara() const {
    std::string saida;
    TentaMesclarTexto(m_mascara, MantemDigitos(GetText()), saida);
    return saida;
}

bool CCFEditMascara::TentaMesclarTexto(std::string_view mascara, std::string_view texto, std::string& saida) {
    return TentaMesclarTextoEx(ConverteMascara(mascara), texto, saida);
}

bool CCFEditMascara::TentaMesclarTextoEx(std::string_view mascara, std::string_view texto, std::string& saida) {
    saida.clear();
    for (const char marca : mascara) {
        if (texto.empty())
            return false;
        if (Cabe(marca, texto.front())) {
            saida += texto.front();
            texto.remove_prefix(1);
        } else if (EhLugar(marca)) {
            return false;
        } else {
            saida += marca;
        }
    }
    return texto.empty();
}

bool CCFEditMascara::CaractereValido(std::string_view mascara, int posicao, char caractere) {
    return posicao >= 0 && posicao < std::ssize(mascara) && Cabe(mascara[posicao], caractere);
}

// The zeros of a cleared field mean no document yet, not a document to check.
bool CCFEditMascara::VerificaDigito(std::string_view texto) const {
    return !m_critica || texto.empty() || texto == GetMascaraVazia() || m_critica->MascaraOK(texto);
}

bool CCFEditMascara::EhLiteral(int posicao) const {
    return posicao < std::ssize(m_mascara) && !EhLugar(m_mascara[posicao]);
}

int CCFEditMascara::PulaLiterais(int posicao) const {
    while (EhLiteral(posicao))
        ++posicao;
    return posicao;
}

bool CCFEditMascara::ProcessKeys(char caractere) {
    if (!m_textoConforme)
        Recomeca(caractere);
    else if (GetSelecao().inicio < text().size())
        Sobrescreve(caractere);
    else
        Anexa(caractere);
    return false;
}

void CCFEditMascara::Recomeca(char caractere) {
    ApagaConteudo();
    std::string texto = GetText();
    // Without the mask shown the field is only emptied: the key that found it wrong is not typed.
    if (!texto.empty() && CaractereValido(m_mascara, 0, caractere))
        Mostra(texto.replace(0, 1, 1, caractere), 1);
    else
        selectAll();
}

void CCFEditMascara::Sobrescreve(char caractere) {
    std::string texto = GetText();
    const int posicao = std::min<int>(PulaLiterais(GetSelecao().inicio), std::ssize(texto));
    if (!CaractereValido(m_mascara, posicao, caractere))
        return;
    texto.replace(posicao, 1, 1, caractere);
    const int proxima = PulaLiterais(posicao + 1);
    Mostra(texto, proxima < std::ssize(texto) ? proxima : posicao + 1);
}

void CCFEditMascara::Anexa(char caractere) {
    std::string texto = GetText();
    while (EhLiteral(std::ssize(texto)) && m_mascara[texto.size()] != caractere)
        texto += m_mascara[texto.size()];
    if (!CaractereValido(m_mascara, std::ssize(texto), caractere))
        return;
    texto += caractere;
    while ((m_opcoes & OpcaoMascara::AnexarLiterais) && EhLiteral(std::ssize(texto)))
        texto += m_mascara[texto.size()];
    Mostra(texto);
}

bool CCFEditMascara::ProcessKeys(const MensagemTecla& mensagem) {
    const uint32_t tecla = mensagem.tecla;
    if (tecla != Tecla::Backspace && tecla != Tecla::Delete && tecla != Tecla::Esquerda && tecla != Tecla::Direita)
        return true;
    if (!m_textoConforme)
        ApagaConteudo();
    else if (tecla == Tecla::Backspace)
        return OnBackspace();
    else if (tecla == Tecla::Delete)
        OnDelete();
    else if (mensagem.Shift() || (tecla == Tecla::Direita && !MostraMascara()))
        return true;
    else if (tecla == Tecla::Esquerda)
        OnEsquerda();
    else
        OnDireita();
    return false;
}

bool CCFEditMascara::OnBackspace() {
    const std::string texto = GetText();
    const int cursor = GetSelecao().inicio;
    if (texto.empty() || MostraMascara()) {
        setCursorPosition(std::max(cursor - 1, 0));
        return true;
    }
    if (cursor < std::ssize(texto))
        return true;
    SetText(texto.substr(0, texto.size() - 1));
    setCursorPosition(cursor - 1);
    return false;
}

void CCFEditMascara::OnEsquerda() {
    int posicao = std::max(GetSelecao().inicio - 1, 0);
    while (posicao > 0 && EhLiteral(posicao))
        --posicao;
    if (!EhLiteral(posicao))
        setCursorPosition(posicao);
}

void CCFEditMascara::OnDireita() {
    setCursorPosition(std::min<int>(PulaLiterais(GetSelecao().inicio + 1), text().size()));
}

void CCFEditMascara::OnDelete() {
    std::string texto = GetText();
    const auto [inicio, fim] = GetSelecao();
    if (inicio == 0 && fim == std::ssize(texto)) {
        ApagaConteudo();
    } else if (inicio < std::min(std::ssize(texto), std::ssize(m_mascara)) && !EhLiteral(inicio)) {
        texto[inicio] = GetVazio(m_mascara[inicio]);
        Mostra(texto, inicio + 1);
    }
}

void CCFEditMascara::OnColar(std::string_view texto) {
    const int inicio = GetSelecao().inicio;
    const std::string novo = GetTextoSemSelecao().insert(inicio, texto);
    for (int i = 0; i < std::ssize(novo); ++i)
        if (!CaractereValido(m_mascara, i, novo[i]))
            return;
    m_textoConforme = true;
    Mostra(novo, inicio);
}

void CCFEditMascara::OnCut() {
    if (MostraMascara() || GetSelecao().fim != text().size())
        return;
    QApplication::clipboard()->setText(text());
    ApagaConteudo();
}

bool CCFEditMascara::OnKillFocus(QWidget& destino, Qt::FocusReason motivo) {
    // Also a text that does not fit the mask, such as "12." set from outside, loses the literals that end it.
    if (!MostraMascara()) {
        std::string texto = GetText();
        while (!texto.empty() && EhLiteral(std::ssize(texto) - 1))
            texto.pop_back();
        Mostra(texto);
    }
    const bool peloTeclado = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason;
    if (destino.isAncestorOf(this) || (EhBotaoCancelar(destino) && !peloTeclado))
        return true;
    return !(m_opcoes & OpcaoMascara::Criticar) || MascaraOk();
}

void CCFEditMascara::OnSaidaRecusada(bool /*oculto*/) {
    ExibeMensagemTexto(kCaixaAviso, Formata("%s inválido.", m_tipoCritica == TipoCritica::CNPJ ? "CNPJ" : "CPF"));
}
