#include "programs/zqecf/Inicio.h"

#include "base/settings/Instalacao.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/access/CFBufferDados.h"
#include "fiscal/paf/CFGeradorArquivoIdentificacao.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "ui/admin/basedados/ConversaoBaseDados.h"
#include "ui/admin/empresa/CFEmpresa.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/MsgTela.h"

namespace {

constexpr int kSemEmpresa = 0;
constexpr int kFalhou = 1;
// The module by which the ERP knows this program.
constexpr std::string_view kCodigoModulo = "ZQE";
constexpr uint16_t kNumeroModulo = 24;

int Falha(CCFBufferDados& conexao) {
    ExibeMensagemErro(*conexao.GetUltimoErro());
    return kFalhou;
}

}  // namespace

bool VerificaPastaInstalacao() {
    // Without a root, or with one that holds no installation, not even the messages can be read.
    const std::string raiz = platform::InstallationRoot();
    const char* const kComoAbrir = "\nAbra o programa com ZQECF_ROOT=pasta, a pasta que o zqsetup criou.";
    if (raiz.empty()) {
        ExibeMensagemTexto(kCaixaErro, std::string("A variável ZQECF_ROOT não está definida: ela não indica a pasta da "
                                                   "instalação do ZQ ECF.") +
                                           kComoAbrir);
        return false;
    }
    if (!platform::FolderExists(raiz)) {
        // A file of that name is no folder, though it exists.
        const char* const motivo =
            platform::GetFileInfo(raiz) ? "o arquivo %s, que não é uma pasta" : "a pasta %s, que não existe";
        ExibeMensagemTexto(kCaixaErro, Formata(std::string("A variável ZQECF_ROOT indica ") + motivo +
                                                   ": ela não indica a pasta da instalação do ZQ ECF.",
                                               raiz) +
                                           kComoAbrir);
        return false;
    }
    if (std::string problema = VerificaInstalacao(); !problema.empty()) {
        ExibeMensagemTexto(kCaixaErro, problema + kComoAbrir);
        return false;
    }
    if (!GetPathInstalacao().empty())
        return true;
    ExibeMensagem(Msg::SistemaNaoInstalado, kCaixaErro);
    return false;
}

void GravaIdentificacao() {
    CCFGeradorArquivoIdentificacao gerador;
    if (!gerador.GerarArquivo())
        ExibeMensagemTexto(kCaixaAviso,
                           "Não foi possível gravar o arquivo de identificação do PAF-ECF:\n" +
                               (gerador.GetFalha().empty() ? gerador.GetNomeArquivo() : gerador.GetFalha()));
}

std::optional<int> Entra(const LinhaComando& linha, CSessaoZQECF& sessao) {
    CCFEmpresa entrada;
    std::string empresa = linha.empresa;
    uint32_t usuario = 0;
    // A user named on the command line logs in as any other: nothing is read of the company before its login and the
    // check of its data files.
    const bool entrou = empresa.empty() ? entrada.GetEmpresaEx(&empresa, &usuario, &sessao.usuario)
                                        : entrada.GetUsuario(empresa, &usuario, &sessao.usuario);
    if (!entrou)
        return kSemEmpresa;
    if (Failed(sessao.Inicializa(empresa, usuario, linha.sessao.value_or(0))))
        return kFalhou;
    sessao.acesso = linha.acesso;
    return {};
}

std::optional<int> VerificaVersaoDados(CSessaoZQECF& sessao) {
    if (!VerificaConversaoBaseDados(*sessao.GetConexoes(), sessao.GetDadosInicializa()))
        return kFalhou;
    return {};
}

std::optional<int> IniciaSessao(CSessaoZQECF& sessao) {
    CCFBufferDados& conexao = *sessao.GetConexoes();
    CCFDadosInicializacaoIn pedido;
    pedido.SetEmpresa(sessao.GetEmpresa());
    pedido.SetCodigoModulo(kCodigoModulo);
    pedido.SetPonteiroUsuario(sessao.GetUsuario());
    pedido.SetNumeroSessao(sessao.GetNumeroSessao());
    pedido.SetNumeroModulo(kNumeroModulo);
    if (Failed(conexao.GetRazaoSocial(&pedido, &sessao.empresa)))
        return Falha(conexao);
    // The session that the ERP gave is the one that every later connection names.
    if (sessao.empresa.GetNumeroSessao() != sessao.GetNumeroSessao() &&
        Failed(sessao.Inicializa(sessao.GetEmpresa(), sessao.GetUsuario(), sessao.empresa.GetNumeroSessao())))
        return kFalhou;
    if (Failed(sessao.GetConexoes()->LePermissaoUsuario(sessao.GetUsuario(), &sessao.direitos)))
        return Falha(*sessao.GetConexoes());
    return {};
}
