/*
 * Stores the program's PAF identity and the TEF exchange folders as entries of the settings file,
 * and lists serial ports from the registry. Writers pass their text to SetValorIni and readers go
 * through GetValorIni, so no state is held here. The developer and program texts are written
 * together by InicializaRegistryPAF with their bits inverted, and their readers invert them back.
 * The TEF readers supply a default folder worked out from where the system is installed.
 */
#include "base/settings/CFAcessoRegistry.h"

#include "base/IdentidadePAF.h"
#include "base/settings/ArquivoIni.h"
#include "base/settings/Paths.h"
#include "platform/Path.h"

namespace {

constexpr size_t kDigitosMD5 = 32;

// Complements every bit of each byte. Applying it twice gives the text back, so the same function
// serves writing and reading: 'A' (0x41) is stored as 0xBE and returns as 0x41. An empty text
// stays empty, which is why an unset entry still reads as empty.
std::string Inverte(std::string_view texto) {
    std::string invertido(texto);
    for (char& c : invertido)
        c = static_cast<char>(~c);
    return invertido;
}

// The default is worked out on each call, so it follows the installation folder: with "C:/ECF/"
// the root is "C:/" and the default "C:/PAYGO/Req". A path with no drive or server, such as
// "/opt/ECF/", gives no root, and the installation root takes its place.
std::string LeDiretorioTEF(IndiceIni indice, std::string_view subpastaPadrao) {
    const std::string unidade = ExtraiRaiz(GetPathInstalacao());
    return GetValorIni(indice, PathDentroDe(unidade.empty() ? platform::InstallationRoot() : unidade, subpastaPadrao));
}

}  // namespace

bool CCFAcessoRegistry::SetIdentificacaoPAF(std::string_view identificacao) {
    return SetValorIni(IndiceIni::IdentificacaoPAF, identificacao);
}

std::string CCFAcessoRegistry::GetIdentificacaoPAF() {
    return GetValorIni(IndiceIni::IdentificacaoPAF, std::string(kDigitosMD5, '?'));
}

// Stops at the first write that fails: the entries before it keep their new text and the later
// ones their old. Calling it again writes all five from the start.
bool CCFAcessoRegistry::InicializaRegistryPAF() {
    return SetValorIni(IndiceIni::InscricaoEstadual, Inverte(GetInscricaoEstadualDesenvolvedora())) &&
           SetValorIni(IndiceIni::InscricaoMunicipal, Inverte(GetInscricaoMunicipalDesenvolvedora())) &&
           SetValorIni(IndiceIni::RazaoSocial, Inverte(GetRazaoSocialDesenvolvedora())) &&
           SetValorIni(IndiceIni::NomeAplicacao, Inverte(GetNomeComercialPAF())) &&
           SetValorIni(IndiceIni::VersaoAplicacao, Inverte(GetVersaoPAF()));
}

std::string CCFAcessoRegistry::GetInscricaoEstadualPAF() {
    return Inverte(GetValorIni(IndiceIni::InscricaoEstadual));
}

std::string CCFAcessoRegistry::GetInscricaoMunicipalPAF() {
    return Inverte(GetValorIni(IndiceIni::InscricaoMunicipal));
}

std::string CCFAcessoRegistry::GetRazaoSocialPAF() {
    return Inverte(GetValorIni(IndiceIni::RazaoSocial));
}

std::string CCFAcessoRegistry::GetNomeAplicacaoPAF() {
    return Inverte(GetValorIni(IndiceIni::NomeAplicacao));
}

std::string CCFAcessoRegistry::GetVersaoAplicacaoPAF() {
    return Inverte(GetValorIni(IndiceIni::VersaoAplicacao));
}

bool CCFAcessoRegistry::SetDiretorioTEFPayGoRequisicao(std::string_view pasta) {
    return SetValorIni(IndiceIni::DiretorioTEFPayGoRequisicao, pasta);
}

bool CCFAcessoRegistry::SetDiretorioTEFPayGoResposta(std::string_view pasta) {
    return SetValorIni(IndiceIni::DiretorioTEFPayGoResposta, pasta);
}

bool CCFAcessoRegistry::SetDiretorioTEFTecbanRequisicao(std::string_view pasta) {
    return SetValorIni(IndiceIni::DiretorioTEFTecbanRequisicao, pasta);
}

bool CCFAcessoRegistry::SetDiretorioTEFTecbanResposta(std::string_view pasta) {
    return SetValorIni(IndiceIni::DiretorioTEFTecbanResposta, pasta);
}

std::string CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao() {
    return LeDiretorioTEF(IndiceIni::DiretorioTEFPayGoRequisicao, "PAYGO/Req");
}

std::string CCFAcessoRegistry::GetDiretorioTEFPayGoResposta() {
    return LeDiretorioTEF(IndiceIni::DiretorioTEFPayGoResposta, "PAYGO/Resp");
}

std::string CCFAcessoRegistry::GetDiretorioTEFTecbanRequisicao() {
    return LeDiretorioTEF(IndiceIni::DiretorioTEFTecbanRequisicao, "tef_disc/Req");
}

std::string CCFAcessoRegistry::GetDiretorioTEFTecbanResposta() {
    return LeDiretorioTEF(IndiceIni::DiretorioTEFTecbanResposta, "tef_disc/Resp");
}

void CCFAcessoRegistry::GetPortasCOM(std::vector<std::string>& portas) {
    portas.clear();
    const CCFChaveRegistro chave(kChavePortasSeriais);
    for (const std::string& dispositivo : chave.GetNomesValores()) {
        // The value's name is the device and its data the port name. A device without a port name
        // is left out, so the list holds no empty entries.
        if (std::string porta = chave.LeValor(dispositivo); !porta.empty())
            portas.push_back(std::move(porta));
    }
}
