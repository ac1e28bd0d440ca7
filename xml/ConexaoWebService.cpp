/*
 * Loads the outside component, has it deliver one document and brings back its receipt. Text is
 * Windows-1252 on the caller's side and UTF-8 on the component's, so it is converted on the way
 * out and on the way back.
 */
#include "xml/ConexaoWebService.h"

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "data/access/CFBufferDados.h"
#include "platform/Cp1252.h"
#include "xml/BibliotecasExternas.h"

namespace {

// The component is not installed.
constexpr HRESULT CO_E_CLASSSTRING = MakeResult(0x800401F3);

// Lets the smart pointer give the component back through Release instead of delete.
struct Libera {
    void operator()(IAcessoWebServices* objeto) const { objeto->Release(); }
};

// The component's texts are UTF-8; one that passes on a reply in ISO-8859-1 as it came would otherwise lose every
// accented letter to a '?', and those bytes are the same in Windows-1252.
std::string TextoRecebido(const char* texto) {
    if (texto == nullptr)
        return "";
    // The lone byte E7 is not UTF-8 and stays as it is; C3 A7 becomes E7.
    return Cp1252::IsUtf8(texto) ? Cp1252::FromUtf8(texto) : std::string(texto);
}

}  // namespace

HRESULT CConexaoWebService::EnviarArquivo(std::string_view endereco, std::span<const uint8_t> documento,
                                          std::vector<uint8_t>* resposta) {
    // An early return must not leave an earlier receipt here.
    resposta->clear();
    const platform::Library biblioteca = CarregaDLLSistema("PXWEBSV.dll", TipoSistema::ZQECF);
    const auto cria = biblioteca.Find<FuncaoCriaWebService>("PXWEBSV_CriaObjeto");
    if (cria == nullptr)
        return CO_E_CLASSSTRING;
    IAcessoWebServices* criado = nullptr;
    CF_RETORNA_SE_FALHA(cria(kProgIdWebService, kIidWebService, &criado));
    // Declared after `biblioteca`, so it is released while the library is still held.
    const std::unique_ptr<IAcessoWebServices, Libera> componente(criado);

    const std::string texto = Cp1252::ToUtf8(std::string(documento.begin(), documento.end()));
    const char* recibo = nullptr;
    const char* queixa = nullptr;
    int32_t retorno = 0;
    const HRESULT hr = componente->Enviar(Cp1252::ToUtf8(endereco).c_str(), texto.c_str(), &recibo, &queixa, &retorno);
    GravaTrace("[RETORNO WEB SERVICE] HRESULT: %d | ERRO: %s | RETORNO: %d", hr, TextoRecebido(queixa), retorno);

    // A nonzero `retorno` is recorded even when `hr` succeeded, yet only `hr` is returned.
    if (Failed(hr) || retorno != 0) {
        CCFDadosErro* erro = GetConexoes()->GetUltimoErro();
        erro->SetHr(hr);
        erro->SetCodigoErro(retorno);
        erro->SetMensagemErro(TextoRecebido(queixa));
    }
    const std::string bytes = TextoRecebido(recibo);
    resposta->assign(bytes.begin(), bytes.end());
    return hr;
}
