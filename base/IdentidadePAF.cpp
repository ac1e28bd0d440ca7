/*
 * Supplies the texts by which the program and its developer are identified. The developer's data
 * come from one registry key through Le, each under its own value name and with its own default.
 * The program's names, versions and file list are fixed in the code. Composed texts call the
 * simpler functions, so a new name, version or site reaches them too.
 */
#include "base/IdentidadePAF.h"

#include "base/settings/Registro.h"
#include "base/text/Formata.h"

namespace {

// GetVersaoPAF joins these three, and GetIdentificacaoAplicativo shows the result, so raising one
// changes what the printer is given.
constexpr int kVersaoMaior = 1;
constexpr int kVersaoMenor = 2;
constexpr int kRevisao = 1;

// Builds the key object anew on each call and keeps no value here, so nothing needs to be
// refreshed after the registry changes.
std::string Le(std::string_view nome, std::string_view padrao) {
    return CCFChaveRegistro(GetChaveIdentidadePAF()).LeValor(nome, padrao);
}

}  // namespace

std::string GetChaveIdentidadePAF() {
    // The system is fixed as ZQECF, so whichever program calls this asks for the same system's
    // key.
    return GetChaveSistema(TipoSistema::ZQECF) + "\\Desenvolvedora";
}

std::string GetCNPJDesenvolvedora() {
    return Le("CNPJ", "11.111.111/0001-91");
}

std::string GetInscricaoEstadualDesenvolvedora() {
    return Le("InscricaoEstadual", "111111111");
}

std::string GetInscricaoMunicipalDesenvolvedora() {
    return Le("InscricaoMunicipal", "222222");
}

std::string GetRazaoSocialDesenvolvedora() {
    return Le("RazaoSocial", "Desenvolvedora Fictícia Ltda");
}

std::string GetEnderecoDesenvolvedora() {
    return Le("Endereco", "Rua do Exemplo, 100");
}

std::string GetBairroDesenvolvedora() {
    return Le("Bairro", "Bairro Fictício");
}

std::string GetCEPDesenvolvedora() {
    return Le("CEP", "00000-000");
}

std::string GetCidadeDesenvolvedora() {
    return Le("Cidade", "Cidade Exemplo");
}

std::string GetUFDesenvolvedora() {
    return Le("UF", "SC");
}

std::string GetTelefoneDesenvolvedora() {
    return Le("Telefone", "(00) 0000-0001");
}

std::string GetTelefone2Desenvolvedora() {
    return Le("Telefone2", "(00) 0000-0002");
}

std::string GetEmailDesenvolvedora() {
    return Le("Email", "suporte@example.com");
}

std::string GetSiteDesenvolvedora() {
    return Le("Site", "www.example.com");
}

std::string GetContatoDesenvolvedora() {
    return Le("Contato", "Fulano de Tal");
}

std::string GetNumeroLaudoPAF() {
    return Le("NumeroLaudo", "XXX0000000");
}

std::string GetNomeComercialPAF() {
    return "ZQ ECF";
}

std::string GetVersaoPAF() {
    // The parts aren't padded: 1, 2 and 1 give "1.2.1".
    return Formata("%i.%i.%i", kVersaoMaior, kVersaoMenor, kRevisao);
}

std::string GetExecutavelPrincipalPAF() {
    return "ZQECF.EXE";
}

std::string GetNomeArquivoIdentificacaoPAF() {
    // Gives "ZQ ECF.TXT", with the space of the commercial name kept.
    return GetNomeComercialPAF() + ".TXT";
}

std::string GetIdentificacaoAplicativo() {
    return Formata("%s V%s - %s", GetNomeComercialPAF(), GetVersaoPAF(), GetSiteDesenvolvedora());
}

std::string GetVersaoERPAFECF() {
    // Independent of the program's own version above, and a text, so that its leading zero is
    // kept.
    return "02.03";
}

// Every library that the printers' drivers load is here, the fiscal printers' of each maker and the receipt
// printer's of each family, so that an inspector finds a digest for whichever the shop has installed.
std::vector<std::string> GetListaArquivosAutenticadosPAF() {
    // The main program is "ZQECF.exe" here but "ZQECF.EXE" in GetExecutavelPrincipalPAF, so a
    // comparison between the two has to ignore case.
    return {"BemaFI32.dll",        "BemaMFD.dll",        "BemaMFD2.dll",      "BemaMFD3.dll",      "PXDAV.exe",
            "PXDAVOS.exe",         "PXNOTA.exe",         "PXPREVENDA.exe",    "PXRVM.exe",         "PXVENDA.exe",
            "PXSCALE.dll",         "PXPRINT.dll",        "PXDATA_Client.dll", "PXTELA.dll",        "CONVECF.dll",
            "DarumaFrameWork.dll", "InterfaceEpson.dll", "LeBin.dll",         "LeituraMFDBin.dll", "Libeay32.dll",
            "Sign_Bema.dll",       "Swmfd.dll",          "ZQECF.exe",         "Elgin.dll",         "mp2032.dll",
            "mp2032_1.dll",        "mp2032_2.dll",       "mp2032_3.dll"};
}
