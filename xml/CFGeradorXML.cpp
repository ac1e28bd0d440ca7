#include "xml/CFGeradorXML.h"

#include <tinyxml.h>

#include <algorithm>

#include "base/GravacaoDoTrabalho.h"
#include "base/Progresso.h"
#include "base/money/Moeda.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFGeradorMD5.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"

namespace {

constexpr const char* kElementoSelo = "MD5";
constexpr std::string_view kMarcaUTF8 = "\xEF\xBB\xBF";
constexpr int kMaiorProfundidade = 64;

// The library's own printer cannot be used: it leaves "&#x" in a text unescaped and cannot keep a text of blanks, so
// such a document would not read back as it was sealed.
class Impressora {
public:
    Impressora(bool compacta, bool soAscii) : m_compacta(compacta), m_soAscii(soAscii) {}

    void Imprime(const TiXmlDeclaration& declaracao) {
        declaracao.Print(nullptr, 0, &m_saida);
        TerminaLinha();
    }

    void Imprime(const TiXmlElement& elemento, size_t nivel = 0) {
        Recua(nivel);
        AbreMarca(elemento);
        if (elemento.NoChildren()) {
            m_saida += " />";
        } else {
            m_saida += '>';
            ImprimeConteudo(elemento, nivel, elemento.FirstChildElement() != nullptr);
            FechaMarca(elemento);
        }
        TerminaLinha();
    }

    // A root that has children and is about to get its seal, printed once for the file and, into `compacta`, as the
    // seal covers it: without the white space and with its end tag. FechaRaiz follows the seal's element.
    void ImprimeRaizASelar(const TiXmlElement& raiz, std::string& compacta) {
        m_compactaTambem = &compacta;
        m_copiado = m_saida.size();
        AbreMarca(raiz);
        m_saida += '>';
        ImprimeConteudo(raiz, 0, true);
        CopiaCompacta();
        m_compactaTambem = nullptr;
        compacta.append("</").append(raiz.ValueStr()) += '>';
    }
    void FechaRaiz(const TiXmlElement& raiz) {
        FechaMarca(raiz);
        TerminaLinha();
    }

    std::string& Saida() { return m_saida; }

private:
    void AbreMarca(const TiXmlElement& elemento) {
        m_saida.append("<").append(elemento.ValueStr());
        for (const TiXmlAttribute* atributo = elemento.FirstAttribute(); atributo; atributo = atributo->Next()) {
            m_saida.append(" ").append(atributo->NameTStr()).append("=\"");
            Escapa(atributo->ValueStr());
            m_saida += '"';
        }
    }

    void FechaMarca(const TiXmlElement& elemento) { m_saida.append("</").append(elemento.ValueStr()) += '>'; }

    // Content in lines ends with the indent of the element's end tag.
    void ImprimeConteudo(const TiXmlElement& elemento, size_t nivel, bool emLinhas) {
        if (emLinhas)
            TerminaLinha();
        for (const TiXmlNode* no = elemento.FirstChild(); no != nullptr; no = no->NextSibling()) {
            if (const TiXmlElement* filho = no->ToElement())
                Imprime(*filho, nivel + 1);
            else if (no->ToText() == nullptr)
                m_saida.append("<!--").append(no->ValueStr()).append("-->");
            else if (!m_soAscii && no->ValueStr().find_first_not_of(kBrancos) == std::string::npos)
                m_saida.append("<![CDATA[").append(no->ValueStr()).append("]]>");
            else
                Escapa(no->ValueStr());
        }
        if (emLinhas)
            Recua(nivel);
    }

    void Escapa(const std::string& texto) {
        for (const char letra : texto) {
            switch (letra) {
                case '&': m_saida += "&amp;"; break;
                case '<': m_saida += "&lt;"; break;
                case '>': m_saida += "&gt;"; break;
                case '"': m_saida += "&quot;"; break;
                case '\'': m_saida += "&apos;"; break;
                default: EscapaLetra(letra);
            }
        }
    }

    void EscapaLetra(char letra) {
        const auto codigo = static_cast<uint8_t>(letra);
        const bool controle = codigo < ' ';
        // Other readers refuse these even as references.
        if (m_soAscii && controle && letra != '\t' && letra != '\r' && letra != '\n')
            return;
        if (controle || (m_soAscii && codigo >= 0x80))
            m_saida += Formata("&#x%02X;", static_cast<uint32_t>(Cp1252::ToUnicode(letra)));
        else
            m_saida += letra;
    }

    // The white space between tags is all that the compact printing lacks.
    void Recua(size_t nivel) {
        if (!m_compacta && nivel > 0) {
            CopiaCompacta();
            m_saida.append(4 * nivel, ' ');
            m_copiado = m_saida.size();
        }
    }
    void TerminaLinha() {
        if (!m_compacta) {
            CopiaCompacta();
            m_saida += "\r\n";
            m_copiado = m_saida.size();
        }
    }
    void CopiaCompacta() {
        if (m_compactaTambem)
            m_compactaTambem->append(m_saida, m_copiado);
        m_copiado = m_saida.size();
    }

    const bool m_compacta;
    const bool m_soAscii;
    std::string m_saida;
    std::string* m_compactaTambem = nullptr;
    size_t m_copiado = 0;  // where the part of m_saida begins that is not yet in m_compactaTambem
};

// The parser recurses once per level, so a file of start tags alone would run it out of stack.
bool EhFundoDemais(std::string_view conteudo) {
    int profundidade = 0;
    char aspas = 0;
    bool emMarca = false;
    for (size_t i = 0; i + 1 < conteudo.size() && profundidade <= kMaiorProfundidade; ++i) {
        const char letra = conteudo[i];
        const std::string_view resto = conteudo.substr(i);
        if (aspas != 0) {
            aspas = letra == aspas ? 0 : aspas;
        } else if (emMarca) {
            aspas = letra == '"' || letra == '\'' ? letra : 0;
            emMarca = letra != '>';
            profundidade -= resto.starts_with("/>");
        } else if (resto.starts_with("<!--") || resto.starts_with("<![CDATA[")) {
            i = std::min(conteudo.find(resto[2] == '-' ? "-->" : "]]>", i), conteudo.size());
        } else if (resto.starts_with("</")) {
            profundidade = std::max(profundidade - 1, 0);
        } else if (letra == '<' && resto[1] != '?' && resto[1] != '!') {
            emMarca = true;
            ++profundidade;
        }
    }
    return profundidade > kMaiorProfundidade;
}

// A reply may declare UTF-8 and have been turned into Windows-1252 on its way, so the bytes have the last word. A
// document without a declaration is UTF-8 unless its bytes say otherwise; one whose declaration names no encoding is
// this system's own, in its own bytes.
std::string ComoWindows1252(std::string conteudo) {
    if (conteudo.starts_with(kMarcaUTF8))
        return Cp1252::FromUtf8(std::string_view(conteudo).substr(kMarcaUTF8.size()));
    const std::string_view inicio =
        std::string_view(conteudo).substr(std::min(conteudo.find_first_not_of(" \t\r\n"), conteudo.size()));
    // A processing instruction whose target only begins with "xml" (a style sheet's) is no declaration.
    const bool declarado = inicio.starts_with("<?xml") && inicio.size() > 5 &&
                           std::string_view(" \t\r\n").find(inicio[5]) != std::string_view::npos;
    if (declarado && !ContemSemCaixa(inicio.substr(0, inicio.find('>')), "utf-8"))
        return conteudo;
    return Cp1252::IsUtf8(conteudo) ? Cp1252::FromUtf8(conteudo) : conteudo;
}

// The parser is given UTF-8, so that a character reference above 0xFF keeps its character: as 8-bit text it would
// keep only its low byte. Everything it read then comes back to Windows-1252.
void TrazParaWindows1252(TiXmlNode& no) {
    if (TiXmlElement* elemento = no.ToElement()) {
        for (TiXmlAttribute* atributo = elemento->FirstAttribute(); atributo; atributo = atributo->Next()) {
            atributo->SetName(Cp1252::FromUtf8(atributo->NameTStr()));
            atributo->SetValue(Cp1252::FromUtf8(atributo->ValueStr()));
        }
    }
    if (no.ToDocument() == nullptr && no.ToDeclaration() == nullptr)
        no.SetValue(Cp1252::FromUtf8(no.ValueStr()));
    for (TiXmlNode* filho = no.FirstChild(); filho != nullptr; filho = filho->NextSibling())
        TrazParaWindows1252(*filho);
}

bool CalculaSelo(const std::string& compacta, std::string& selo) {
    ResumoMD5 resumo;
    if (!CCFGeradorMD5::GeraMD5Texto(compacta, resumo))
        return false;
    selo = CCFGeradorMD5::ConverteHexadecimal(resumo);
    return true;
}

}  // namespace

CCFGeradorXML::CCFGeradorXML() : m_documento(std::make_unique<TiXmlDocument>()) {
    [[maybe_unused]] static const bool mantemBrancos = (TiXmlBase::SetCondenseWhiteSpace(false), true);
}

CCFGeradorXML::CCFGeradorXML(const CCFGeradorXML& origem)
    : m_documento(std::make_unique<TiXmlDocument>(*origem.m_documento)) {}

CCFGeradorXML& CCFGeradorXML::operator=(const CCFGeradorXML& origem) {
    m_documento = std::make_unique<TiXmlDocument>(*origem.m_documento);
    return *this;
}

CCFGeradorXML::~CCFGeradorXML() = default;

TiXmlElement* CCFGeradorXML::IniciarDocumento(const char* raiz, const char* versao, const char* codificacao) {
    m_documento->Clear();
    m_documento->InsertEndChild(TiXmlDeclaration(versao, codificacao, ""));
    return m_documento->InsertEndChild(TiXmlElement(raiz))->ToElement();
}

TiXmlElement* CCFGeradorXML::AdicionarElemento(const char* nome, TiXmlElement* pai) {
    return pai->LinkEndChild(std::make_unique<TiXmlElement>(nome).release())->ToElement();
}

TiXmlElement* CCFGeradorXML::AdicionarElementoEx(const char* nome, std::string_view texto, TiXmlElement* pai) {
    return AdicionaComTexto(nome, std::string(texto), pai);
}

TiXmlElement* CCFGeradorXML::AdicionaComTexto(const char* nome, const std::string& texto, TiXmlElement* pai) {
    TiXmlElement* elemento = AdicionarElemento(nome, pai);
    if (!texto.empty())
        elemento->LinkEndChild(std::make_unique<TiXmlText>(texto).release());
    return elemento;
}

std::string CCFGeradorXML::MoedaComoTexto(CURRENCY valor) {
    return ConverteCYParaTexto(valor);
}

void CCFGeradorXML::DefineAtributo(const char* nome, const std::string& valor, TiXmlElement* elemento) {
    elemento->SetAttribute(std::string(nome), valor);
}

void CCFGeradorXML::GetValorElemento(const TiXmlElement* elemento, std::string& valor) {
    const TiXmlNode* filho = elemento->FirstChild();
    valor = filho != nullptr && filho->ToText() != nullptr ? filho->ValueStr() : "";
}

int64_t CCFGeradorXML::GetNumero(const TiXmlElement* elemento, bool ehMoeda) {
    std::string texto;
    GetValorElemento(elemento, texto);
    const CURRENCY valor = ConverteTextoParaCY(texto);
    return ehMoeda ? valor : CYParaInt32(valor);
}

std::optional<std::string> CCFGeradorXML::GetAtributo(const TiXmlElement* elemento, const char* nome) {
    const char* valor = elemento->Attribute(nome);
    return valor != nullptr ? std::optional<std::string>(valor) : std::nullopt;
}

std::vector<const TiXmlElement*> CCFGeradorXML::GetFilhos(const TiXmlElement* elemento) {
    std::vector<const TiXmlElement*> filhos;
    for (const TiXmlElement* filho = elemento->FirstChildElement(); filho; filho = filho->NextSiblingElement())
        filhos.push_back(filho);
    return filhos;
}

bool CCFGeradorXML::TemNome(const TiXmlElement* elemento, std::string_view nome) {
    return IgualSemCaixa(elemento->ValueStr(), nome);
}

bool CCFGeradorXML::GerarMD5(std::string& selo) const {
    if (m_documento->RootElement() == nullptr)
        return false;
    Impressora impressora(true, false);
    impressora.Imprime(*m_documento->RootElement());
    return CalculaSelo(impressora.Saida(), selo);
}

bool CCFGeradorXML::AdicionarMD5() {
    std::string selo;
    return GerarMD5(selo) && AdicionarElementoEx(kElementoSelo, selo, m_documento->RootElement()) != nullptr;
}

bool CCFGeradorXML::RemoverMD5(std::string& selo) {
    TiXmlElement* raiz = m_documento->RootElement();
    TiXmlElement* ultimo = raiz != nullptr && raiz->LastChild() != nullptr ? raiz->LastChild()->ToElement() : nullptr;
    if (ultimo == nullptr || !TemNome(ultimo, kElementoSelo))
        return false;
    GetValorElemento(ultimo, selo);
    return raiz->RemoveChild(ultimo);
}

bool CCFGeradorXML::ValidarMD5() {
    std::string gravado;
    std::string calculado;
    return RemoverMD5(gravado) && GerarMD5(calculado) && IgualSemCaixa(gravado, calculado);
}

bool CCFGeradorXML::ImprimeArquivo(bool comMD5, std::string& texto) {
    TiXmlElement* raiz = m_documento->RootElement();
    const TiXmlDeclaration* declaracao = m_documento->FirstChild()->ToDeclaration();
    const bool soAscii = declaracao != nullptr && *declaracao->Encoding() != '\0';
    // Where the file's printing and the seal's differ only by white space, one printing gives both.
    const bool umaSoVez = comMD5 && !soAscii && !raiz->NoChildren();
    if (comMD5 && !umaSoVez && !AdicionarMD5())
        return false;
    Impressora impressora(false, soAscii);
    if (declaracao != nullptr)
        impressora.Imprime(*declaracao);
    if (umaSoVez) {
        std::string compacta;
        std::string selo;
        impressora.ImprimeRaizASelar(*raiz, compacta);
        if (!CalculaSelo(compacta, selo))
            return false;
        impressora.Imprime(*AdicionarElementoEx(kElementoSelo, selo, raiz), 1);
        impressora.FechaRaiz(*raiz);
    } else {
        impressora.Imprime(*raiz);
    }
    texto = std::move(impressora.Saida());
    return true;
}

bool CCFGeradorXML::GravarArquivo(std::string_view path, bool comMD5, std::string_view reserva) {
    m_falhaGravacao.clear();
    m_resultadoGravacao = E_FAIL;
    std::string texto;
    if (path.empty() || m_documento->RootElement() == nullptr || !ImprimeArquivo(comMD5, texto))
        return false;
    if (!GravacaoPermitida()) {
        m_falhaGravacao = LeTextoMensagem(Msg::TrabalhoCancelado);
        m_resultadoGravacao = Falha(Msg::TrabalhoCancelado);
        return false;
    }
    try {
        if (reserva.empty())
            platform::ReplaceFile(path, texto);
        else
            platform::ReplaceFileThroughSpare(path, reserva, texto);
        return true;
    } catch (const platform::FileError& erro) {
        m_falhaGravacao = TextoDaFalhaDeGravacao(path, erro);
        // The cause and the file, not the hidden draft that the replacement was writing, for whoever tells it.
        m_resultadoGravacao = erro.Result();
        GuardaArquivoDaFalha(m_resultadoGravacao, path);
        return false;
    }
}

bool CCFGeradorXML::LerArquivo(std::string_view path, bool comMD5, const TiXmlElement** raiz) {
    m_documento = std::make_unique<TiXmlDocument>();
    std::string conteudo;
    const platform::SystemError erro = platform::ErrorOf([&] { conteudo = platform::ReadFile(path); });
    if (erro != platform::SystemError::None)
        return erro == platform::SystemError::FileNotFound || erro == platform::SystemError::PathNotFound;

    // In a sealed file the only line ends inside a text are its own, and must come back as they were.
    if (!comMD5)
        conteudo = Substitui(Substitui(ComoWindows1252(conteudo), "\r\n", "\n"), "\r", "\n");
    if (EhFundoDemais(conteudo))
        return false;
    m_documento->Parse(Cp1252::ToUtf8(conteudo).c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (m_documento->Error())
        return false;
    TrazParaWindows1252(*m_documento);
    if (comMD5 && !ValidarMD5())
        return false;
    *raiz = m_documento->RootElement();
    return true;
}
