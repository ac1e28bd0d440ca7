// The simulated PXSELO.

#include <stdexcept>

#include "base/text/CampoTexto.h"
#include "platform/FileSystem.h"
#include "sim/signer/XmlSignature.h"
#include "xml/BibliotecasExternas.h"

extern "C" [[gnu::visibility("default")]] FuncaoAssinarXML PXSELO_AssinarXML;

// A file that cannot be read or written fails the call; what is wrong with the document or the certificate is told in
// the reply, with a code that is not negative.
HRESULT PXSELO_AssinarXML(REG_PXSELO_PEDIDO request, REG_PXSELO_RETORNO* reply) {
    try {
        const std::string signedDocument =
            sim::xmldsig::Sign(platform::ReadFile(VeCampo(request.szOrigem)), LeCampo(request.szElemento),
                               {request.pCertificado, request.ulTamanhoCertificado}, LeCampo(request.szSenha));
        platform::ReplaceFile(VeCampo(request.szDestino), signedDocument);
    } catch (const platform::FileError& error) {
        return error.Result();
    } catch (const std::exception& error) {
        reply->hr = S_FALSE;
        reply->ucFalhou = 1;
        GravaCampo(reply->szMensagem, error.what());
    }
    return S_OK;
}
