#include "ui/framework/controles/edicao/CFEditValor.h"

#include <QFocusEvent>

#include "base/text/Texto.h"

namespace {

constexpr int kMaximoDecimais = 10;
constexpr int kInteirosVisiveis = 9;

std::string SoNumero(std::string_view texto) {
    return MantemCaracteres(texto, "0123456789,");
}

std::string GetSinal(std::string_view texto) {
    return Contem(texto, "-") ? "-" : "";
}

int ContaInteiros(std::string_view numero) {
    return static_cast<int>(std::min(numero.find(','), numero.size()));
}

// The number as it is shown without the focus. Decimals are added but never cut: the user may have exceeded them.
std::string Agrupa(std::string_view texto, int decimais) {
    const std::string numero = SoNumero(texto);
    const int virgula = ContaInteiros(numero);
    std::string inteiros = PreencheEsquerda(AparaEsquerda(numero.substr(0, virgula), "0"), 1, '0');
    for (auto posicao = std::ssize(inteiros) - 3; posicao > 0; posicao -= 3)
        inteiros.insert(posicao, ".");
    const std::string fracao = PreencheDireita(Meio(numero, virgula + 1), decimais, '0');
    return GetSinal(texto) + inteiros + (fracao.empty() ? "" : "," + fracao);
}

}  // namespace

// The text and the selection in the terms that the rules of the keys use.
struct CCFEditValor::Numero {
    std::string texto;
    int inicio;
    int fim;
    int tamanho = std::ssize(texto);
    int virgula = ContaInteiros(texto);  // the end of the text when there is none
    bool temVirgula = virgula < tamanho;
    bool temSinal = Contem(texto, "-");
    int inteiros = virgula - temSinal;
    int decimais = temVirgula ? tamanho - virgula - 1 : 0;

    bool TemSelecao() const { return fim > inicio; }
    bool TudoSelecionado() const { return inicio == 0 && fim == tamanho; }
    bool InteirosSelecionados() const { return inicio == 0 && fim == virgula; }
    bool DecimaisSelecionados() const { return inicio == virgula + 1 && fim == tamanho; }
    bool ParteSelecionada() const { return TudoSelecionado() || InteirosSelecionados() || DecimaisSelecionados(); }
    bool CruzaVirgula() const { return inicio <= virgula && virgula < fim && fim < tamanho; }
    bool NosInteiros() const { return fim <= virgula; }
    bool ZeroSeriaInicial() const { return (inicio == 0 && virgula > 0) || (inicio == 1 && texto[0] == '0'); }
};

CCFEditValor::CCFEditValor(int decimais, int inteiros) : m_decimais(0), m_inteiros(inteiros) {
    setAlignment(Qt::AlignRight);
    SetDecimais(decimais);
}

void CCFEditValor::SetDecimais(int decimais) {
    m_decimais = std::clamp(decimais, 0, kMaximoDecimais);
    AjustaLargura();
    if (!text().isEmpty())
        MostraSelecionado(AjustaDecimais(GetText()));
}

void CCFEditValor::SetInteiros(int inteiros) {
    m_inteiros = inteiros;
    AjustaLargura();
}

void CCFEditValor::AjustaLargura() {
    const int inteiros = m_inteiros > 0 ? std::min(m_inteiros, kInteirosVisiveis) : kInteirosVisiveis;
    SetLargura(inteiros + inteiros / 3 + m_decimais + 1);
}

void CCFEditValor::SetOpcao(bool primeira, bool duasQuatroCasas, bool terceira) {
    SetOpcaoEx((primeira ? 1 : 0) | (duasQuatroCasas ? kDuasQuatroCasas : 0) | (terceira ? 4 : 0));
}

void CCFEditValor::SetOpcaoEx(uint32_t opcoes) {
    SetDecimais(m_decimais);
    m_opcoes = opcoes;
}

std::string CCFEditValor::AjustaDecimais(std::string texto) const {
    const int virgula = ContaInteiros(texto);
    if (m_decimais > 0 && virgula == std::ssize(texto))
        texto += ',';
    texto.resize(m_decimais > 0 ? virgula + 1 + m_decimais : virgula, '0');
    return texto;
}

void CCFEditValor::MostraSelecionado(std::string_view texto) {
    SetText(texto);
    if (hasFocus())
        selectAll();
}

void CCFEditValor::SetValor(CURRENCY valor) {
    // Cut first, or a small negative value would show as "-0,00".
    CURRENCY unidade = kEscalaCurrency;
    for (int i = 0; i < m_decimais && unidade > 1; ++i)
        unidade /= 10;
    valor -= valor % unidade;
    MostraSelecionado(AjustaDecimais(hasFocus() ? ConverteCYParaTexto(valor) : FormataValorMonetario(valor)));
}

CCFEditValor& CCFEditValor::operator=(CURRENCY valor) {
    SetValor(valor);
    return *this;
}

CURRENCY CCFEditValor::GetValor() const {
    // Without a comma, a thousands point would be read as the decimal separator.
    const CURRENCY valor = ConverteTextoParaCY(GetText() + (m_decimais == 0 ? ",00" : ""));
    return m_decimais > 2 ? valor : ArredondaCY(valor, m_decimais == 0 ? 0 : 2, ModoArredondamento::MeioParaFora);
}

void CCFEditValor::focusInEvent(QFocusEvent* evento) {
    CCFTecladoEdit::focusInEvent(evento);
    // The sign stays also where none can be typed: a negative amount that the program set would become positive.
    if (evento->reason() != Qt::PopupFocusReason)
        MostraSelecionado(GetSinal(GetText()) + SoNumero(GetText()));
}

void CCFEditValor::focusOutEvent(QFocusEvent* evento) {
    if (evento->reason() != Qt::PopupFocusReason)
        SetText(Agrupa(GetText(), m_decimais));
    CCFTecladoEdit::focusOutEvent(evento);
}

void CCFEditValor::OnColar(std::string_view texto) {
    // Without its minus a negative amount would become a positive one.
    if (!m_podeNegativo && Contem(texto, "-"))
        return;
    const Selecao selecao = GetSelecao();
    std::string novo = GetTextoSemSelecao();
    // A minus that stays outside the selection keeps the value negative: digits pasted into -12 never make it 123.
    const std::string sinal = m_podeNegativo ? GetSinal(std::string(texto) + novo) : "";
    std::string colado = SoNumero(texto);
    const int mantido = Contem(novo, ",") ? 0 : ContaInteiros(colado) + 1;
    colado = Esquerda(colado, mantido) + RemoveCaracteres(Meio(colado, mantido), ",");
    novo.insert(selecao.inicio, colado);
    const std::optional<std::string> numero = AplicaLimites(m_decimais == 0 ? RemoveCaracteres(novo, ",") : novo);
    if (!numero)
        return;
    SetText(sinal + *numero);
    Seleciona(selecao);
}

// Decimals beyond the field's are cut, as when a value is set. Integer digits beyond its bound refuse the text: the
// leading ones are what the amount is, and without them 91.234 would become 1.234. Leading zeros are dropped first.
std::optional<std::string> CCFEditValor::AplicaLimites(std::string_view texto) const {
    std::string numero = SoNumero(texto);
    if (Contem(numero, ","))
        numero = AjustaDecimais(numero);
    while (!CabemInteiros(ContaInteiros(numero)) && numero.starts_with('0'))
        numero.erase(0, 1);
    if (!CabemInteiros(ContaInteiros(numero)))
        return std::nullopt;
    return numero;
}

CCFEditValor::Numero CCFEditValor::Analisa() const {
    const auto [inicio, fim] = GetSelecao();
    return {.texto = GetText(), .inicio = inicio, .fim = fim};
}

bool CCFEditValor::PodeApagar(const Numero& numero) const {
    const bool apagaVirgula = !numero.ParteSelecionada() && numero.inicio == numero.virgula;
    return !numero.CruzaVirgula() && (!apagaVirgula || CabemInteiros(numero.inteiros + numero.decimais));
}

bool CCFEditValor::ProcessKeys(const MensagemTecla& mensagem) {
    return mensagem.tecla != Tecla::Delete || PodeApagar(Analisa());
}

// Cutting takes the selection away as Delete would, so it may not join the integer and the decimal digits into a
// number beyond the field's bounds either.
void CCFEditValor::OnCut() {
    if (hasSelectedText() && PodeApagar(Analisa()))
        CCFTecladoEdit::OnCut();
}

bool CCFEditValor::ProcessKeys(char caractere) {
    const Numero numero = Analisa();
    if (caractere == ',' || caractere == '.') {
        if (m_decimais > 0)
            OnVirgula(numero);
        return false;
    }
    if (numero.CruzaVirgula())
        return false;
    if (EhDigito(caractere))
        return OnDigito(numero, caractere);
    if (caractere == '-')
        return m_podeNegativo && OnMenos(numero);
    const bool apagaVirgula = !numero.TemSelecao() && !numero.ParteSelecionada() && numero.inicio == numero.virgula + 1;
    return caractere == '\b' && (!apagaVirgula || CabemInteiros(numero.inteiros + numero.decimais));
}

bool CCFEditValor::OnDigito(const Numero& numero, char digito) {
    if (numero.ParteSelecionada()) {
        if (digito == '0' && numero.TudoSelecionado() && m_decimais > 0)
            Mostra("0,");
        return true;
    }
    if (!numero.TemSelecao() && numero.temSinal && numero.inicio == 0)
        return false;
    if (digito == '0' && numero.ZeroSeriaInicial())
        return false;
    if (numero.NosInteiros())
        return OnDigitoInteiro(numero, digito);
    if (numero.TemSelecao() || numero.decimais != m_decimais || (m_excederDecimais && digito != '0'))
        return true;
    Sobrescreve(numero.texto, numero.inicio, digito);
    return false;
}

bool CCFEditValor::OnDigitoInteiro(const Numero& numero, char digito) {
    if (m_inteiros == 0)
        return digito == '0';
    if (numero.TemSelecao() || CabemInteiros(numero.inteiros + 1))
        return true;
    if (numero.inicio < numero.tamanho)
        Sobrescreve(numero.texto, numero.inicio + (numero.inicio == numero.virgula), digito);
    else if (m_decimais > 0)
        Mostra(numero.texto + ',' + digito);
    return false;
}

void CCFEditValor::Sobrescreve(std::string texto, int posicao, char digito) {
    if (posicao >= std::ssize(texto))
        return;
    texto[posicao] = digito;
    Mostra(texto, posicao + 1);
}

void CCFEditValor::OnVirgula(const Numero& numero) {
    const int antes = numero.inicio - numero.temSinal;
    if (numero.TudoSelecionado())
        Mostra("0,");
    else if (numero.temVirgula)
        Seleciona({numero.virgula + 1, numero.tamanho});
    else if (numero.texto == "-" && numero.inicio == 1)
        Mostra("-0,");
    else if (antes > 0 && CabemInteiros(antes) && numero.tamanho - numero.fim <= m_decimais)
        Mostra(GetTextoSemSelecao().insert(numero.inicio, ","), numero.inicio + 1);
}

bool CCFEditValor::OnMenos(const Numero& numero) {
    if (numero.TudoSelecionado() || numero.InteirosSelecionados())
        return true;
    if (!numero.temSinal) {
        Mostra('-' + numero.texto);
        Seleciona({numero.inicio + 1, numero.fim + 1});
    }
    return false;
}
