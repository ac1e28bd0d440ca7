#include "programs/zqecf/Inicio.h"

#include "base/Paths.h"
#include "data/access/CFBufferDados.h"
#include "fiscal/paf/CFGeradorArquivoIdentificacao.h"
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

// The nickname of the user that the command line names, to fill the login's field. Empty when it can't be read.
std::string GetApelido(std::string_view empresa, std::optional<uint32_t> usuario) {
    if (!usuario)
        return {};
    CCFDadosInicializa inicializa;
    inicializa.SetEmpresa(empresa);
    CCFBufferDados conexao;
    CCFDadosUsuario dados;
    if (Failed(conexao.Inicializa(inicializa, false)) || Failed(conexao.LeUsuario(*usuario, &dados)))
        return {};
    return dados.GetApelido();
}

}  // namespace

void GravaIdentificacao() {
    CCFGeradorArquivoIdentificacao gerador;
    if (!gerador.GerarArquivo())
        ExibeMensagemTexto(
            kCaixaAviso, "Não foi possível gravar o arquivo de identificação do PAF-ECF:\n" + gerador.GetNomeArquivo());
}

std::optional<int> Entra(const LinhaComando& linha, CSessaoZQECF& sessao) {
    if (GetPathInstalacao().empty()) {
        ExibeMensagem(Msg::SistemaNaoInstalado, kCaixaErro);
        return kFalhou;
    }
    CCFEmpresa entrada;
    std::string empresa = linha.empresa;
    uint32_t usuario = 0;
    const bool entrou = empresa.empty() ? entrada.GetEmpresaEx(&empresa, &usuario, &sessao.usuario)
                                        : entrada.GetUsuario(empresa, &usuario, GetApelido(empresa, linha.usuario));
    if (!entrou)
        return kSemEmpresa;
    if (Failed(sessao.Inicializa(empresa, usuario, linha.sessao.value_or(0))))
        return kFalhou;
    if (sessao.usuario.GetPonteiroUsuario() == 0 && Failed(sessao.GetConexoes()->LeUsuario(usuario, &sessao.usuario)))
        return Falha(*sessao.GetConexoes());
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
