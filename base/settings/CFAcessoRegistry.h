#pragma once

#include <string>
#include <string_view>
#include <vector>

// The PAF-ECF and TEF settings of "ZQECF.ini" by name, and the machine's serial ports. A writer returns false when the
// file could not be written.
class CCFAcessoRegistry {
public:
    static bool SetIdentificacaoPAF(std::string_view identificacao);
    static std::string GetIdentificacaoPAF();  // 32 question marks until it is set

    // Records the identity of the developer and of the program, which the next five return; they are empty before.
    static bool InicializaRegistryPAF();
    static std::string GetInscricaoEstadualPAF();
    static std::string GetInscricaoMunicipalPAF();
    static std::string GetRazaoSocialPAF();
    static std::string GetNomeAplicacaoPAF();
    static std::string GetVersaoAplicacaoPAF();

    // Until they are set, these lie below the installation root (or the drive of the installation folder, if any).
    static bool SetDiretorioTEFPayGoRequisicao(std::string_view pasta);
    static bool SetDiretorioTEFPayGoResposta(std::string_view pasta);
    static bool SetDiretorioTEFTecbanRequisicao(std::string_view pasta);
    static bool SetDiretorioTEFTecbanResposta(std::string_view pasta);
    static std::string GetDiretorioTEFPayGoRequisicao();
    static std::string GetDiretorioTEFPayGoResposta();
    static std::string GetDiretorioTEFTecbanRequisicao();
    static std::string GetDiretorioTEFTecbanResposta();

    // The port names that the registry lists under kChavePortasSeriais.
    static void GetPortasCOM(std::vector<std::string>& portas);
};
