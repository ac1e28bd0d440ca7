#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tipos.h"

class TiXmlDocument;
class TiXmlElement;

// One XML document in memory, and the base of every document that the system writes or reads. Elements belong to the
// document, and live until it is started anew, read again or destroyed. Texts are Windows-1252 on this side.
//
// A sealed file ends its root with an element "MD5": a keyed digest of the rest, which tells a file that the program
// wrote from any other.
class CCFGeradorXML {
public:
    CCFGeradorXML();
    CCFGeradorXML(const CCFGeradorXML& origem);
    CCFGeradorXML& operator=(const CCFGeradorXML& origem);
    virtual ~CCFGeradorXML();

    // With an encoding the file is plain ASCII, whatever its texts hold. Without one their bytes are written as they
    // are.
    TiXmlElement* IniciarDocumento(const char* raiz, const char* versao, const char* codificacao);

    static TiXmlElement* AdicionarElemento(const char* nome, TiXmlElement* pai);
    static TiXmlElement* AdicionarElementoEx(const char* nome, std::string_view texto, TiXmlElement* pai);

    // For a text, or an integer. Up to 32 bits that is written as a signed number; 64 bits are written as money, so a
    // key of 5 is "0,0005".
    template <class T>
    static void AdicionarElemento(const char* nome, const T& valor, TiXmlElement* pai) {
        AdicionaComTexto(nome, ComoTexto(valor), pai);
    }
    template <class T>
    static void AdicionarAtributo(const char* nome, const T& valor, TiXmlElement* elemento) {
        DefineAtributo(nome, ComoTexto(valor), elemento);
    }

    // An element without a text reads as 0 or as empty.
    static void GetValorElemento(const TiXmlElement* elemento, std::string& valor);
    template <std::integral T>
    static void GetValorElemento(const TiXmlElement* elemento, T& valor) {
        valor = static_cast<T>(GetNumero(elemento, sizeof(T) == sizeof(CURRENCY)));
    }
    static std::optional<std::string> GetAtributo(const TiXmlElement* elemento, const char* nome);
    static std::vector<const TiXmlElement*> GetFilhos(const TiXmlElement* elemento);
    // Without regard to case.
    static bool TemNome(const TiXmlElement* elemento, std::string_view nome);

    // Replaces the file whole: after any failure, or a power cut, the previous one is still there. For a file that is
    // saved over and over, `reserva` names a file kept beside it that trades names with it (ReplaceFileThroughSpare),
    // so that no file is made and deleted at each save. Within a long work, only while the work may write its file
    // (GravacaoPermitida): after a stop nothing is written, and the result is TrabalhoCancelado.
    bool GravarArquivo(std::string_view path, bool comMD5, std::string_view reserva = {});
    // After GravarArquivo failed to write, which file and why, in words; empty after a success.
    const std::string& GetFalhaGravacao() const { return m_falhaGravacao; }
    // After GravarArquivo failed, its cause as a result: the system's for a write, E_FAIL for a document it could not
    // make. The file is kept for ArquivoDaFalha.
    HRESULT GetResultadoGravacao() const { return m_resultadoGravacao; }
    // A missing file is no failure: the document is then empty and *raiz stays as it was.
    bool LerArquivo(std::string_view path, bool comMD5, const TiXmlElement** raiz);

private:
    static TiXmlElement* AdicionaComTexto(const char* nome, const std::string& texto, TiXmlElement* pai);
    template <std::same_as<std::string> T>
    static const T& ComoTexto(const T& texto) {
        return texto;
    }
    static std::string ComoTexto(std::string_view texto) { return std::string(texto); }
    template <std::integral T>
    static std::string ComoTexto(T valor) {
        if constexpr (sizeof(T) == sizeof(CURRENCY))
            return MoedaComoTexto(static_cast<CURRENCY>(valor));
        else
            return std::to_string(static_cast<int32_t>(valor));
    }
    static std::string MoedaComoTexto(CURRENCY valor);
    static int64_t GetNumero(const TiXmlElement* elemento, bool ehMoeda);
    static void DefineAtributo(const char* nome, const std::string& valor, TiXmlElement* elemento);

    // The file's text. With the seal, its element is added to the root.
    bool ImprimeArquivo(bool comMD5, std::string& texto);
    bool GerarMD5(std::string& selo) const;
    bool AdicionarMD5();
    bool RemoverMD5(std::string& selo);
    bool ValidarMD5();

    std::unique_ptr<TiXmlDocument> m_documento;
    std::string m_falhaGravacao;
    HRESULT m_resultadoGravacao = E_FAIL;
};
