/*
 * Holds the steps shared by the generators of tax documents: naming the file, opening the message
 * with its establishment and program, adding a product, saving, signing and moving. A generator
 * calls IniciaMensagem, fills the element it returns, then calls GravaDocumento and later Assina.
 * Most failures are recorded in the connection's last error and come back as false, so the caller
 * finds the reason there; LeBytes and MoveArquivo give just the false.
 */
#include "xml/CFGeradorXMLFisco.h"

#include "base/IdentidadePAF.h"
#include "base/Progresso.h"
#include "base/settings/Paths.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFGeradorMD5.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosCredenciamentoPAF.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "platform/FileSystem.h"
#include "xml/CFControleAssinaturaXML.h"

namespace {

// IniciaMensagem creates the element by this name and Assina asks for it to be signed, so the two
// must agree.
constexpr const char* kElementoAssinado = "Mensagem";
constexpr int kLarguraCRZ = 4;
constexpr int kLarguraCredenciamento = 15;
constexpr int kLarguraValor = 20;  // room for any amount

std::string PathDoDocumento(std::string_view pasta, const char* prefixo, std::string_view origem,
                            std::string_view numero) {
    // Only the origin is checked, as the number is made by the two callers from an integer or a
    // date. The empty path given for a refused origin turns into E_INVALIDARG in GravaDocumento
    // and Assina.
    return EhParteDeNomeSegura(origem) ? PathDentroDe(pasta, Formata("%s_%s_%s.xml", prefixo, origem, numero)) : "";
}

}  // namespace

std::string CCFGeradorXMLFisco::PathDaReducao(std::string_view pasta, const char* prefixo, std::string_view serie,
                                              uint32_t crz) {
    return PathDoDocumento(pasta, prefixo, serie, FormataInteiroCampo(crz, kLarguraCRZ, true));
}

std::string CCFGeradorXMLFisco::PathDoMes(std::string_view pasta, const char* prefixo, std::string_view filial,
                                          CCFDataEx mes) {
    return PathDoDocumento(pasta, prefixo, filial, mes.GetAnoMes());
}

bool CCFGeradorXMLFisco::Leu(HRESULT hr) {
    // A read can succeed and still have been refused, so the result code alone is not enough. The
    // refusal is state of the connection: test it right after the call, before another one is
    // made.
    return Succeeded(hr) && !GetConexoes()->FoiRecusada();
}

// Returns false in every case, so that a caller can record the error and leave in one expression,
// as in `ok || Falhou(hr)`.
bool CCFGeradorXMLFisco::Falhou(HRESULT hr) {
    GetConexoes()->GetUltimoErro()->SetErro(hr, 0);
    return false;
}

bool CCFGeradorXMLFisco::Prossegue(std::string_view etapa, uint64_t feitos, uint64_t total) {
    // Cancelling is recorded as an error like any other, which is how the caller tells it from a
    // result with no data.
    return GetConexoes()->GetProgresso().Avanca(etapa, feitos, total) || Falhou(Falha(Msg::TrabalhoCancelado));
}

bool CCFGeradorXMLFisco::Tenta(const std::function<void()>& operacao) {
    // Takes an operation that reports failure by throwing and turns it into a recorded result, so
    // no such error leaves this class as an exception.
    const platform::SystemError erro = platform::ErrorOf(operacao);
    return erro == platform::SystemError::None || Falhou(platform::ToResult(erro));
}

void CCFGeradorXMLFisco::AdicionaTextoLimpo(const char* nome, std::string_view texto, TiXmlElement* pai) {
    AdicionarElementoEx(nome, NormalizaTextoXML(texto), pai);
}

void CCFGeradorXMLFisco::AdicionaValor(const char* nome, CURRENCY valor, TiXmlElement* pai) {
    AdicionarElementoEx(nome, FormataValorLargura(valor, 2, kLarguraValor), pai);
}

TiXmlElement* CCFGeradorXMLFisco::IniciaMensagem(const char* raiz, const char* versao, const CCFDadosFilial& filial,
                                                 std::string_view inscricaoEstadual) {
    CCFDadosCredenciamentoPAF credencial;
    // Read before the document is begun, so a failure here returns null without having started a
    // new one.
    if (!Leu(GetConexoes()->LeCredenciamentoPAF(filial.GetPonteiroFilial(), &credencial)))
        return nullptr;

    TiXmlElement* documento = IniciarDocumento(raiz, "1.0", "utf-8");
    AdicionarAtributo("Versao", versao, documento);
    TiXmlElement* mensagem = AdicionarElemento(kElementoAssinado, documento);

    TiXmlElement* estabelecimento = AdicionarElemento("Estabelecimento", mensagem);
    AdicionarElemento("Ie", inscricaoEstadual, estabelecimento);
    AdicionarElemento("Cnpj", SomenteNumeros(filial.GetCnpjCpf()), estabelecimento);
    AdicionaTextoLimpo("NomeEmpresarial", filial.GetRazaoSocial(), estabelecimento);

    TiXmlElement* programa = AdicionarElemento("PafEcf", mensagem);
    AdicionarElemento("NumeroCredenciamento",
                      Direita(SomenteNumeros(credencial.GetCodigoPAF()), kLarguraCredenciamento), programa);
    AdicionarElemento("NomeComercial", GetNomeComercialPAF(), programa);
    AdicionarElemento("Versao", GetVersaoPAF(), programa);
    AdicionarElemento("CnpjDesenvolvedor", SomenteNumeros(GetCNPJDesenvolvedora()), programa);
    AdicionaTextoLimpo("NomeEmpresarialDesenvolvedor", GetRazaoSocialDesenvolvedora(), programa);
    // The inner element is returned and not the root, because what the caller adds must lie inside
    // the part that gets signed.
    return mensagem;
}

bool CCFGeradorXMLFisco::AdicionaProduto(const CCFDadosProdutoServico& produto, std::string_view descricao,
                                         CURRENCY quantidade, uint32_t data, TiXmlElement* elemento) {
    CCFDadosUnidadeMedida unidade;
    // A product with no unit is valid: nothing is read, and the code of a newly made unit is
    // written. The read comes before the first child is added, so a failure leaves the element
    // empty.
    if (produto.GetPonteiroUnidadeMedida() != 0 &&
        Failed(GetConexoes()->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade)))
        return false;
    AdicionaTextoLimpo("Descricao", descricao, elemento);
    AdicionarElemento("Codigo", produto.GetCodigoProdutoServicoTalvo(GetConexoes(), data), elemento);
    AdicionarElemento("CodigoTipo", "Proprio", elemento);
    AdicionaValor("Quantidade", quantidade, elemento);
    AdicionaTextoLimpo("Unidade", unidade.GetCodigo(), elemento);
    AdicionaValor("ValorUnitario", produto.GetValorUnitario(), elemento);
    return true;
}

bool CCFGeradorXMLFisco::GravaDocumento(const std::string& path) {
    if (path.empty())
        return Falhou(E_INVALIDARG);
    // The order matters: the 0 of 0 announces the step and gives a last chance to cancel before
    // the disk is touched, and the folder must exist before the file is written.
    // GetResultadoGravacao is asked only after GravarArquivo has failed, when it holds that
    // failure.
    return Prossegue(kEtapaGravacao, 0, 0) && Tenta([&] { platform::CreateFolders(platform::ParentFolder(path)); }) &&
           (GravarArquivo(path, false) || Falhou(GetResultadoGravacao()));
}

bool CCFGeradorXMLFisco::Assina(uint32_t filial, const std::string& origem, const std::string& destino) {
    if (origem.empty() || destino.empty())
        return Falhou(E_INVALIDARG);
    // The destination can lie in a folder not yet made, and signing in place passes the same path
    // twice, which this allows.
    if (!Tenta([&] { platform::CreateFolders(platform::ParentFolder(destino)); }))
        return false;

    // Only the server has the certificates.
    CCFControleAssinaturaXML assinador;
    if (const HRESULT hr = assinador.Inicializa(GetDadosInicializa()); Failed(hr))
        return Falhou(hr);
    // On a remote connection the signer is given that connection to reach the certificates; on a
    // local one it works without it.
    if (!GetConexoes()->EhConexaoLocal())
        assinador.SetConexoes(GetConexoes());
    assinador.SetPonteiroFilial(filial);
    // The signer keeps its error in an object of its own that ends with this function, so it is
    // copied to the connection, where callers look for the others.
    if (Succeeded(assinador.AssinarXML(origem, destino, kElementoAssinado)))
        return true;
    *GetConexoes()->GetUltimoErro() = *assinador.GetDadosErro();
    return false;
}

bool CCFGeradorXMLFisco::LeBytes(const std::string& path, std::vector<uint8_t>* bytes) {
    // An empty file counts as a failure, so true means that there is at least one byte to send.
    return CCFGeradorMD5::LeArquivo(path, *bytes) && !bytes->empty();
}

bool CCFGeradorXMLFisco::MoveArquivo(const std::string& origem, const std::string& destino) {
    // The folder is made first, since a rename does not create it. An existing destination is
    // replaced, and an empty one gives false before anything is touched.
    return !destino.empty() && platform::Attempt([&] {
        platform::CreateFolders(platform::ParentFolder(destino));
        platform::RenameFile(origem, destino, platform::IfExists::Replace);
    });
}
