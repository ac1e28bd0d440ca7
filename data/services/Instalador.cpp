#include "data/services/Instalador.h"

#include "base/settings/ArquivoIni.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/settings/Instalacao.h"
#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "data/access/Interface.h"
#include "data/access/remote/RegistroHost.h"
#include "data/files/ArquivoVersao.h"
#include "data/files/ChaveEAD.h"
#include "data/files/Tabelas.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace {

constexpr std::string_view kListaCredenciamentos = "credenciamentos.txt";

// Settings that the management program would accept as they are. No discount is allowed until someone sets a limit.
constexpr REG_CF_MESTRE kMestrePadrao{
    .szDescricaoCabecalhoDAV = "ORÇAMENTO",
    .ucTipoLimiteDesconto = TipoLimiteDesconto::Percentual,
    .ucValorPesquisaProdutoCodigo = 0,
    .ucValorPesquisaProdutoReferencia = 1,
    .ucValorPesquisaProdutoCodigoBarras = 2,
    .ucValorPesquisaProdutoCodigoGTIN = 3,
};

template <class Reg>
std::string_view BytesDe(const Reg& reg) {
    return {reinterpret_cast<const char*>(&reg), sizeof reg};
}

void ExigeGravado(bool gravado, const std::string& onde) {
    if (!gravado)
        throw platform::FileError(platform::SystemError::GeneralFailure, onde, "não foi possível gravar");
}

std::string MontaArquivoCredenciamentos(const std::string& lista) {
    std::string arquivo(BytesDe(REG_CF_CREDENCIAMENTO_PAF{}));
    for (const std::string& linha : SeparaLinhas(platform::ReadFile(lista))) {
        if (linha.empty() || linha.front() == '#')
            continue;
        const std::vector<std::string> campos = Separa(linha, ';');
        if (campos.size() != 3)
            throw platform::FileError(platform::SystemError::InvalidParameter, lista, "linha inválida: " + linha);
        REG_CF_CREDENCIAMENTO_PAF credenciamento{};
        GravaCampo(credenciamento.szUF, campos[0]);
        GravaCampo(credenciamento.szCodigoPAF, campos[1]);
        GravaCampo(credenciamento.szURLWebService, campos[2]);
        arquivo += BytesDe(credenciamento);
    }
    return arquivo;
}

}  // namespace

void InstalaSistema(std::string_view pastaRecursos, std::string_view programaHost) {
    PreparaInstalacao(pastaRecursos);
    if (!platform::FileExists(GetPathArquivoIni()))
        ExigeGravado(CCFAcessoRegistry::InicializaRegistryPAF(), GetPathArquivoIni());
    platform::CreateFileWithContent(PathDentroDe(GetPathCadastros(), Catalogo::CredenciamentoPAF.nome),
                                    MontaArquivoCredenciamentos(ConcatenaPath(pastaRecursos, kListaCredenciamentos)));
    InstalaChaveEAD();
    if (GetProgramaHost(kZQCF_Mestre.clsid).empty())
        RegistraHost(programaHost, EscopoRegistro::Maquina);
}

void RegistraPortasSeriais(const std::vector<std::string>& dispositivos) {
    const CCFChaveRegistro chave(kChavePortasSeriais);
    std::vector<std::string> usadas;
    CCFAcessoRegistry::GetPortasCOM(usadas);
    int numero = 0;
    for (const std::string& dispositivo : dispositivos) {
        if (!chave.LeValor(dispositivo).empty())
            continue;
        std::string porta;
        do {
            porta = Formata("COM%d", ++numero);
        } while (std::ranges::count(usadas, porta) != 0);
        ExigeGravado(chave.GravaValor(dispositivo, porta), platform::InstallationRoot());
    }
}

void VerificaNomeEmpresa(std::string_view empresa) {
    const auto permitido = [](char c) {
        return EhDigito(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_';
    };
    if (empresa.empty() || empresa.size() >= sizeof(_REG_CF_INICIALIZAPS::szEmpresa) ||
        !std::ranges::all_of(empresa, permitido))
        throw std::invalid_argument("o nome da empresa deve ter de 1 a 23 letras sem acento, algarismos, '-' ou '_'");
}

void InstalaEmpresa(std::string_view empresa) {
    VerificaNomeEmpresa(empresa);
    if (GetPathEmpresa(empresa).empty()) {
        ExigeGravado(RegistraEmpresa(empresa, platform::PathInRoot(ConcatenaPath("Empresas", empresa))),
                     platform::InstallationRoot());
    }
    const std::string pasta = GetPathEmpresa(empresa);
    platform::CreateFolders(pasta);

    CCFArqBufferMestre tabela;
    ExigeGravado(Succeeded(tabela.Inicializa(empresa, 0, 0)) && Succeeded(CriaArquivoVersao(tabela)), pasta);
    platform::CreateFileWithContent(ConcatenaPath(pasta, Catalogo::Mestre.nome), BytesDe(kMestrePadrao));
}
