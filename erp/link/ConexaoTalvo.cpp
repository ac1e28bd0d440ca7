#include "erp/link/ConexaoTalvo.h"

#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "data/files/MsgArquivos.h"
#include "erp/link/MsgLigacaoERP.h"
#include "erp/records/CFDFDadosAtoCotepe.h"
#include "erp/records/CFDFDadosCategoria.h"
#include "erp/records/CFDFDadosCertificado.h"
#include "erp/records/CFDFDadosCliente.h"
#include "erp/records/CFDFDadosCondicaoPagto.h"
#include "erp/records/CFDFDadosConfiguracoes.h"
#include "erp/records/CFDFDadosEmissorECF.h"
#include "erp/records/CFDFDadosEmpresa.h"
#include "erp/records/CFDFDadosEquipamento.h"
#include "erp/records/CFDFDadosFilial.h"
#include "erp/records/CFDFDadosFormaPagto.h"
#include "erp/records/CFDFDadosInicializacao.h"
#include "erp/records/CFDFDadosLimiteCredito.h"
#include "erp/records/CFDFDadosLoteEstoque.h"
#include "erp/records/CFDFDadosMarcaModelo.h"
#include "erp/records/CFDFDadosMensagem.h"
#include "erp/records/CFDFDadosNaturezaOperacao.h"
#include "erp/records/CFDFDadosNotaFiscal.h"
#include "erp/records/CFDFDadosPosicaoFinanceira.h"
#include "erp/records/CFDFDadosProdutoGrade.h"
#include "erp/records/CFDFDadosProdutoServico.h"
#include "erp/records/CFDFDadosRelatorio.h"
#include "erp/records/CFDFDadosSaldoEstoque.h"
#include "erp/records/CFDFDadosTabelaPreco.h"
#include "erp/records/CFDFDadosUnidadeMedida.h"
#include "erp/records/CFDFDadosUsuario.h"
#include "erp/records/CFDFDadosVendedor.h"
#include "erp/records/CFDonoERP.h"

namespace {

enum Opcao : uint8_t {
    Direto = 0,
    ComVersao = 1,          // the library is first asked for its version
    Relatorio = 2,          // on the report session
    PodeNaoTer = 4,         // a refusal is kERPSemDados
    CodigoEhResultado = 8,  // a refusal without a result gets that of its message number
    SemPreparo = 16,
};

constexpr NumeroMensagem kSemMensagem = 0;

bool Falhou(NumeroMensagem resultado, NumeroMensagem motivo, CCFDadosErro* erro) {
    erro->SetHr(Falha(resultado));
    if (motivo != kSemMensagem)
        erro->SetCodigoErro(motivo);
    erro->SetCampoErro(0);
    return false;
}

template <class E>
struct ElementoERP {
    using Tipo = E;
};

template <std::derived_from<CCFDadosRegBase> D>
struct ElementoERP<D> {
    using Tipo = typename D::Registro;
};

template <class T, class E>
CCFDono<REG_DFCF_LISTA<T>> ListaParaEnviar(const CCFArray<E>& elementos) {
    CCFDono<REG_DFCF_LISTA<T>> lista;
    CopiarListaPara(lista, &REG_DFCF_LISTA<T>::Lista, elementos);
    return lista;
}

template <class T, class E>
void Recebe(const REG_DFCF_LISTA<T>& recebida, CCFArray<E>* lista) {
    CopiarListaDe(LeLista(recebida, &REG_DFCF_LISTA<T>::Lista), lista);
}

}  // namespace

struct CConexaoTalvo::Ponto {
    const char* nome;
    NumeroMensagem seFaltar;
    int opcoes;

    bool Tem(Opcao opcao) const { return (opcoes & opcao) != 0; }
};

template <class F>
struct CConexaoTalvo::PontoDoTipo : Ponto {};

// The name to look up and the type to call it with come from one declaration.
#define PONTO(funcao, seFaltar, opcoes) (PontoDoTipo<decltype(funcao)>{{#funcao, seFaltar, opcoes}})
#define PROCURA(funcao) m_biblioteca.Find<decltype(funcao)>(#funcao)

// ---- Loading

CConexaoTalvo::~CConexaoTalvo() {
    DescarregaDll();
}

bool CConexaoTalvo::CarregaDll(CCFDadosErro* erro) {
    DescarregaDll(erro);
    m_biblioteca = CarregaDLLSistema("PXERPLINK.dll", TipoSistema::Talvo);
    if (!m_biblioteca.IsLoaded())
        return Falhou(Msg::ERPNaoCarregado, Msg::ERPBibliotecaAusente, erro);

    const auto aceitaVersaoTalvo = PROCURA(DFCF_INTEGRACAO_VerificaVersaoTalvo);
    if (aceitaVersaoTalvo == nullptr)
        return Falhou(Msg::ERPSemFuncao, Msg::ERPSemVersaoTalvo, erro);
    if (!aceitaVersaoTalvo(kVersaoTalvo))
        return Falhou(Msg::VersaoIncompativel, Msg::ERPDeOutraVersao, erro);

    const auto aceitaVersao = PROCURA(DFCF_INTEGRACAO_VerificaVersao);
    if (aceitaVersao == nullptr)
        return Falhou(Msg::ERPSemFuncao, Msg::ERPSemVersaoBiblioteca, erro);
    if (!aceitaVersao(kVersaoPXERPLINK))
        return Falhou(Msg::ERPSemFuncao, Msg::ERPBibliotecaDeOutraVersao, erro);

    m_inicializa = PROCURA(DFCF_INTEGRACAO_Inicializa);
    if (m_inicializa == nullptr)
        return Falhou(Msg::ERPSemFuncao, Msg::ERPSemInicializa, erro);
    m_finalizaIntegracao = PROCURA(DFCF_INTEGRACAO_Finaliza);
    m_finalizaRelatorio = PROCURA(DFCF_RELATORIO_Finaliza);
    if (m_finalizaIntegracao == nullptr || m_finalizaRelatorio == nullptr)
        return Falhou(Msg::ERPSemFuncao, Msg::ERPSemFinaliza, erro);
    if (PROCURA(DFCF_INTEGRACAO_Generico) == nullptr)
        return Falhou(Msg::ERPSemFuncao, Msg::ERPSemGenerico, erro);
    m_carregada = true;
    return true;
}

bool CConexaoTalvo::DescarregaDll(CCFDadosErro* erro) {
    if (erro != nullptr)
        erro->Limpar();
    if (const auto finaliza = std::exchange(m_finalizaIntegracao, nullptr))
        finaliza(&m_sessaoIntegracao);
    if (const auto finaliza = std::exchange(m_finalizaRelatorio, nullptr))
        finaliza(&m_sessaoRelatorio);
    m_sessaoIntegracao = m_sessaoRelatorio = nullptr;
    m_inicializa = nullptr;
    m_carregada = false;
    m_biblioteca = platform::Library();
    return true;
}

bool CConexaoTalvo::Inicializa(const CCFDadosInicializa& dados, CCFDadosErro* erro) {
    if (!CarregaDll(erro))
        return false;
    if (m_inicializa(&m_sessaoIntegracao, dados.GetEmpresa().c_str(), dados.GetUsuario(), dados.GetNumeroSessao()))
        return true;
    // This entry point gives no reason.
    erro->SetHr(E_UNEXPECTED);
    return false;
}

// ---- One call

void CConexaoTalvo::SetErroDll(const REG_DFCF_ERRO& bloco, CCFDadosErro* erro) {
    erro->SetHr(bloco.Resultado);
    erro->SetCodigoErro(bloco.CodigoErro);
    erro->SetCodigoServidor(bloco.CodigoServidor);
    erro->SetCampoErro(bloco.CampoErro);
    erro->SetMensagemErro(LeTexto(bloco, &REG_DFCF_ERRO::Mensagem));
    if (bloco.TipoErro == TipoErro::Aviso || bloco.TipoErro == TipoErro::Questionamento)
        erro->SetTipoErro(TipoErro::Aviso);
    else if (bloco.TipoErro == TipoErro::Erro)
        erro->SetTipoErro(TipoErro::Erro);
}

bool CConexaoTalvo::Prepara(const Ponto& ponto, CCFDadosErro* erro) {
    if (ponto.Tem(SemPreparo))
        return true;
    erro->Limpar();
    if (!m_carregada && !CarregaDll(erro))
        return false;
    if (!ponto.Tem(ComVersao))
        return true;
    uint16_t versao = 0;
    const auto consultaVersao = PROCURA(DFCF_INTEGRACAO_GetVersaoDll);
    if (consultaVersao == nullptr || !consultaVersao(&versao))
        return Falhou(Msg::ERPSemFuncao, Msg::ERPBibliotecaDeOutraVersao, erro);
    return true;
}

bool CConexaoTalvo::Recusada(const Ponto& ponto, const REG_DFCF_ERRO& bloco, CCFDadosErro* erro) {
    SetErroDll(bloco, erro);
    if (ponto.Tem(PodeNaoTer)) {
        erro->SetHr(kERPSemDados);
        erro->SetCodigoServidor(0);
    } else if (Succeeded(bloco.Resultado)) {
        // Callers return this result as their own, so it must not read as success; where the message number stands
        // for the result, even a block that gives none is a failure of the system's own facility.
        erro->SetHr(ponto.Tem(CodigoEhResultado) ? Falha(bloco.CodigoErro) : E_UNEXPECTED);
    }
    return false;
}

template <class F>
F* CConexaoTalvo::Procura(const PontoDoTipo<F>& ponto, CCFDadosErro* erro) {
    if (!Prepara(ponto, erro))
        return nullptr;
    F* funcao = m_carregada ? m_biblioteca.Find<F>(ponto.nome) : nullptr;
    if (funcao == nullptr)
        Falhou(Msg::ERPSemFuncao, ponto.seFaltar, erro);
    return funcao;
}

template <class F, class... A>
bool CConexaoTalvo::Chama(const PontoDoTipo<F>& ponto, CCFDadosErro* erro, A... argumentos) {
    F* funcao = Procura(ponto, erro);
    if (funcao == nullptr)
        return false;
    CCFDonoERP<REG_DFCF_ERRO> bloco;
    SessaoERP* sessao = ponto.Tem(Relatorio) ? &m_sessaoRelatorio : &m_sessaoIntegracao;
    return funcao(sessao, argumentos..., bloco.Get()) || Recusada(ponto, *bloco.Get(), erro);
}

template <class F, class D, class... A>
bool CConexaoTalvo::LeObjeto(const PontoDoTipo<F>& ponto, D* dados, CCFDadosErro* erro, A... argumentos) {
    dados->Limpar();
    CCFDonoERP<typename D::Registro> recebido;
    if (!Chama(ponto, erro, argumentos..., recebido.Get()))
        return false;
    dados->CopiarDe(recebido.Get());
    return true;
}

template <class F, class E, class... A>
bool CConexaoTalvo::LeVarios(const PontoDoTipo<F>& ponto, CCFArray<E>* lista, CCFDadosErro* erro, A... argumentos) {
    lista->RemoveAll();
    CCFDonoERP<REG_DFCF_LISTA<typename ElementoERP<E>::Tipo>> recebida;
    if (!Chama(ponto, erro, argumentos..., recebida.Get()))
        return false;
    Recebe(*recebida.Get(), lista);
    return true;
}

template <class F, class R>
bool CConexaoTalvo::Imprime(const PontoDoTipo<F>& ponto, const R* documento, char* arquivo, CCFDadosErro* erro) {
    arquivo[0] = '\0';
    char recebido[kBytesPathERP] = {};
    if (!Chama(ponto, erro, documento, recebido))
        return false;
    recebido[kBytesPathERP - 1] = '\0';
    std::memcpy(arquivo, recebido, kBytesPathERP);
    return true;
}

template <class F, class R>
bool CConexaoTalvo::Integra(const PontoDoTipo<F>& ponto, uint32_t servidor, const R* documentos,
                            REG_DFCF_INTEGRACAO_LISTA_ERRO* erros, CCFDadosErro* erro) {
    F* funcao = Procura(ponto, erro);
    if (funcao == nullptr)
        return false;
    if (funcao(&m_sessaoIntegracao, documentos, erros))
        return true;
    erro->SetErro(Falha(Msg::ERPRecusou), servidor);
    return false;
}

// ---- Company and users

bool CConexaoTalvo::GetEmpresas(CCFArray<CCFDFDadosEmpresa>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetEmpresas_V08, Msg::ERPSemEmpresas, ComVersao), lista, erro);
}

bool CConexaoTalvo::FazLogin(CCFDFDadosUsuario* usuario, CCFDadosErro* erro) {
    CCFDonoERP<REG_DFCF_USUARIO_V08> registro(usuario->GetDados());
    usuario->Limpar();
    if (!Chama(PONTO(DFCF_INTEGRACAO_FazLogin_V08, Msg::ERPSemLogin, ComVersao), erro, registro.Get()))
        return false;
    usuario->CopiarDe(registro.Get());
    return true;
}

bool CConexaoTalvo::GetRazaoSocial(const CCFDFDadosInicializacaoIn* pedido, CCFDFDadosInicializacaoOut* resposta,
                                   CCFDadosErro* erro) {
    const CCFDono<REG_DFCF_INICIALIZACAO_IN_V08> enviado(*pedido);
    return LeObjeto(PONTO(DFCF_INTEGRACAO_GetRazaoSocial_V09, Msg::ERPSemRazaoSocial, ComVersao), resposta, erro,
                    &enviado);
}

bool CConexaoTalvo::EncerraSessao(CCFDadosErro* erro) {
    return Chama(PONTO(DFCF_INTEGRACAO_EncerraSessao_V08, Msg::ERPSemEncerraSessao, ComVersao), erro);
}

bool CConexaoTalvo::GetListaUsuarios(CCFArray<CCFDFDadosUsuario>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaUsuarios_V08, Msg::ERPSemUsuarios, ComVersao), lista, erro);
}

bool CConexaoTalvo::GetListaFiliais(CCFArray<CCFDFDadosFilial>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaFiliais_V08, Msg::ERPSemFiliais, ComVersao), lista, erro);
}

bool CConexaoTalvo::GetLogoFilial(uint32_t chaveFilial, CCFArray<uint8_t>* bytes, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetLogoFilial_V08, Msg::ERPSemLogo, ComVersao), bytes, erro, chaveFilial);
}

bool CConexaoTalvo::GetConfiguracoes(CCFDFDadosConfiguracoes* dados, CCFDadosErro* erro) {
    return LeObjeto(PONTO(DFCF_INTEGRACAO_GetConfiguracoes_V08, Msg::ERPSemConfiguracoes, Direto), dados, erro);
}

// ---- Master data

bool CConexaoTalvo::GetListaPonteirosClientes(CCFArray<uint32_t>* chaves, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaPonteirosClientes_V08, Msg::ERPSemChavesClientes, ComVersao), chaves,
                    erro);
}

bool CConexaoTalvo::LeListaClientes(const CCFArray<uint32_t>* chaves, uint32_t lote, CCFArray<CCFDFDadosCliente>* lista,
                                    CCFDadosErro* erro) {
    const auto enviadas = ListaParaEnviar<uint32_t>(*chaves);
    return LeVarios(PONTO(DFCF_INTEGRACAO_LeListaClientes_V08, Msg::ERPSemClientes, ComVersao), lista, erro, &enviadas,
                    lote);
}

bool CConexaoTalvo::GetCliente(uint32_t chaveCliente, CCFDFDadosCliente* dados, CCFDadosErro* erro) {
    const REG_DFCF_FILTRO_CLIENTE filtro{.PonteiroCliente = chaveCliente, .Fornecedor = 1};
    return LeObjeto(PONTO(DFCF_INTEGRACAO_GetCliente_V08, Msg::ERPSemFornecedor, ComVersao), dados, erro, &filtro);
}

bool CConexaoTalvo::GetListaVendedores(CCFArray<CCFDFDadosVendedor>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaVendedores_V08, Msg::ERPSemVendedores, ComVersao), lista, erro);
}

bool CConexaoTalvo::GetListaFormasPagto(CCFArray<CCFDFDadosFormaPagto>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaFormasPagto_V08, Msg::ERPSemFormasPagto, ComVersao), lista, erro);
}

bool CConexaoTalvo::GetListaCondicaoPagto(CCFArray<CCFDFDadosCondicaoPagto>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaCondicaoPagto_V08, Msg::ERPSemCondicoesPagto, ComVersao), lista,
                    erro);
}

bool CConexaoTalvo::GetListaMensagem(CCFArray<CCFDFDadosMensagem>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaMensagem_V08, Msg::ERPSemMensagens, ComVersao), lista, erro);
}

bool CConexaoTalvo::GetListaTabelaPreco(const CCFDFDadosFiltroTabelaPreco* filtro,
                                        CCFArray<CCFDFDadosTabelaPreco>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaTabelaPreco_V08, Msg::ERPSemTabelasPreco, ComVersao), lista, erro,
                    &filtro->GetDados());
}

bool CConexaoTalvo::GetListaUnidadeMedida(CCFArray<CCFDFDadosUnidadeMedida>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaUnidadeMedida_V08, Msg::ERPSemUnidades, ComVersao), lista, erro);
}

bool CConexaoTalvo::GetListaPonteirosProdutoServico(CCFArray<uint32_t>* chaves, uint8_t tipo, CCFDadosErro* erro) {
    chaves->RemoveAll();
    CCFDonoERP<REG_DFCF_LISTA<uint32_t>> recebida;
    if (!Chama(PONTO(DFCF_INTEGRACAO_GetListaPonteirosProdutoServico_V08, Msg::ERPSemChavesProdutos, ComVersao), erro,
               recebida.Get(), tipo))
        return false;
    Recebe(*recebida.Get(), chaves);
    return true;
}

bool CConexaoTalvo::LeListaProdutoServico(const CCFArray<uint32_t>* chaves, CCFArray<CCFDFDadosProdutoServico>* lista,
                                          uint32_t lote, uint8_t tipo, CCFDadosErro* erro) {
    if (chaves->IsEmpty()) {
        lista->RemoveAll();
        return true;
    }
    const auto ponto = tipo == TipoProdutoServico::Produto
                           ? PONTO(DFCF_INTEGRACAO_LeListaProduto_V09, Msg::ERPSemProdutos, ComVersao)
                           : PONTO(DFCF_INTEGRACAO_LeListaServico_V09, Msg::ERPSemServicos, ComVersao);
    const auto enviadas = ListaParaEnviar<uint32_t>(*chaves);
    return LeVarios(ponto, lista, erro, &enviadas, lote);
}

bool CConexaoTalvo::GetListaGradeProduto(CCFArray<CCFDFDadosProdutoGrade>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaGradeProduto_V08, Msg::ERPSemGrades, ComVersao), lista, erro);
}

bool CConexaoTalvo::GetListaEquipamentos(CCFArray<CCFDFDadosEquipamento>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaEquipamentos_V08, kSemMensagem, ComVersao), lista, erro);
}

bool CConexaoTalvo::GetListaMarcaModelo(CCFArray<CCFDFDadosMarcaModelo>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaMarcaModelo_V08, kSemMensagem, ComVersao), lista, erro);
}

bool CConexaoTalvo::GetListaCategoria(CCFArray<CCFDFDadosCategoria>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaCategoria_V08, kSemMensagem, SemPreparo), lista, erro);
}

// ---- Stock

bool CConexaoTalvo::GetListaSaldoEstoque(uint32_t chaveFilial, uint32_t data, CCFArray<CCFDFDadosSaldoEstoque>* lista,
                                         CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaSaldoEstoque_V10, Msg::ERPSemSaldoEstoque, ComVersao), lista, erro,
                    chaveFilial, data);
}

bool CConexaoTalvo::GetListaSaldoLoteEstoque(const REG_DFCF_FILTRO_SALDO_ESTOQUE_V08* filtro,
                                             CCFArray<CCFDFDadosSaldoEstoque>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaSaldoLoteEstoque_V10, Msg::ERPSemSaldoEstoque, Direto), lista, erro,
                    filtro);
}

bool CConexaoTalvo::GetListaLoteEstoque(const CCFArray<CCFDFDadosKeyLoteEstoque>* chaves,
                                        CCFArray<CCFDFDadosLoteEstoque>* lista, CCFDadosErro* erro) {
    lista->RemoveAll();
    const auto enviadas = ListaParaEnviar<REG_DFCF_KEY_LOTE_ES_V08>(*chaves);
    std::vector<REG_DFCF_LOTE_ES_V08> lotes(chaves->size());
    if (!Chama(PONTO(DFCF_INTEGRACAO_GetListaLoteEstoque_V10, Msg::ERPSemLotes, Direto), erro, &enviadas, lotes.data()))
        return false;
    CopiarListaDe(std::span(lotes), lista);
    return true;
}

// ---- Fiscal printers

bool CConexaoTalvo::GetListaEmissorECF(CCFArray<CCFDFDadosEmissorECF>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaEmissorECF_V08, Msg::ERPSemEmissoresECF, Direto), lista, erro);
}

bool CConexaoTalvo::GravaEmissorECF(const CCFDFDadosEmissorECF* ecf, uint32_t modo, CCFDadosErro* erro) {
    const CCFDono<REG_DFCF_EMISSOR_ECF_V08> enviado(*ecf);
    return Chama(PONTO(DFCF_INTEGRACAO_GravaEmissorECF_V08, Msg::ERPSemGravaECFOuImprimeDAV, Direto), erro, modo,
                 &enviado);
}

bool CConexaoTalvo::ExisteNumeroCaixaECF(const CCFDFDadosEmissorECF* ecf, uint32_t* existe, CCFDadosErro* erro) {
    *existe = 0;
    const CCFDono<REG_DFCF_EMISSOR_ECF_V08> enviado(*ecf);
    return Chama(PONTO(DFCF_INTEGRACAO_ExisteNumeroCaixaECF_V08, Msg::ERPSemNumeroCaixa, Direto), erro, &enviado,
                 existe);
}

// ---- Questions that may have no answer

bool CConexaoTalvo::GetDadosAtoCotepe(uint32_t chaveFilial, CCFDFDadosAtoCotepe* dados, CCFDadosErro* erro) {
    return LeObjeto(PONTO(DFCF_INTEGRACAO_GetDadosAtoCotepe_V08, Msg::ERPSemAtoCotepe, ComVersao | PodeNaoTer), dados,
                    erro, chaveFilial);
}

bool CConexaoTalvo::GetCertificadoFilial(uint32_t chaveFilial, CCFDFDadosCertificado* dados, CCFDadosErro* erro) {
    return LeObjeto(PONTO(DFCF_INTEGRACAO_GetCertificadoFilial_V09, Msg::ERPSemCertificado, PodeNaoTer), dados, erro,
                    chaveFilial);
}

bool CConexaoTalvo::GetNaturezaOperacao(const REG_DFCF_FILTRO_NATUREZA_OPERACAO_V08* filtro,
                                        CCFDFDadosNaturezaOperacao* dados, CCFDadosErro* erro) {
    return LeObjeto(PONTO(DFCF_INTEGRACAO_GetNaturezaOperacao_V08, Msg::ERPSemNatureza, PodeNaoTer), dados, erro,
                    filtro);
}

bool CConexaoTalvo::GetPosicaoFinanceira(const REG_DFCF_FILTRO_POSICAO_FINANCEIRA_V09* filtro,
                                         CCFDFDadosPosicaoFinanceira* dados, CCFDadosErro* erro) {
    return LeObjeto(PONTO(DFCF_INTEGRACAO_GetPosicaoFinanceira_V09, Msg::ERPSemPosicaoFinanceira, PodeNaoTer), dados,
                    erro, filtro);
}

bool CConexaoTalvo::GetLimiteCredito(const REG_DFCF_FILTRO_LIMITE_CREDITO_V08* filtro, CCFDFDadosLimiteCredito* dados,
                                     CCFDadosErro* erro) {
    return LeObjeto(PONTO(DFCF_INTEGRACAO_GetLimiteCredito_V08, Msg::ERPSemLimiteCredito, PodeNaoTer), dados, erro,
                    filtro);
}

// ---- Documents

bool CConexaoTalvo::GetListaNotasFiscais(const REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09* filtro,
                                         CCFArray<CCFDFDadosNotaFiscal>* lista, CCFDadosErro* erro) {
    return LeVarios(PONTO(DFCF_INTEGRACAO_GetListaNotasFiscais_V10, Msg::ERPSemNotasFiscais, ComVersao), lista, erro,
                    filtro);
}

bool CConexaoTalvo::ImprimeNFCe(uint32_t chaveNotaFiscal, CCFDadosErro* erro) {
    return Chama(PONTO(DFCF_INTEGRACAO_ImprimeNFCe_V09, Msg::ERPSemImprimeNFCe, Direto), erro, chaveNotaFiscal);
}

bool CConexaoTalvo::ImprimeDAV(const REG_DFCF_IMPRESSAO_DAV_V09* dav, char* arquivo, CCFDadosErro* erro) {
    return Imprime(PONTO(DFCF_INTEGRACAO_ImprimeDAV_V09, Msg::ERPSemGravaECFOuImprimeDAV, Direto), dav, arquivo, erro);
}

bool CConexaoTalvo::ImprimeMapaResumo(const REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08* mapa, char* arquivo,
                                      CCFDadosErro* erro) {
    return Imprime(PONTO(DFCF_INTEGRACAO_ImprimeMapaResumo_V08, Msg::ERPSemImprimeMapaResumo, Direto), mapa, arquivo,
                   erro);
}

bool CConexaoTalvo::GeraNotaFiscal(const REG_DF_ORIGEM_INTEGRACAO* origem, const REG_DF_CUPOM_V09* cupom,
                                   CCFDadosErro* erro) {
    return Chama(PONTO(DFCF_INTEGRACAO_GeraNotaFiscal_V09, Msg::ERPSemGeraNotaFiscal, CodigoEhResultado), erro, origem,
                 cupom);
}

bool CConexaoTalvo::GeraNFCe(const REG_DF_ORIGEM_INTEGRACAO* origem, const REG_DF_CUPOM_V09* cupom,
                             CCFDadosErro* erro) {
    return Chama(PONTO(DFCF_INTEGRACAO_GeraNFCe_V09, Msg::ERPSemGeraNFCe, CodigoEhResultado), erro, origem, cupom);
}

bool CConexaoTalvo::IntegraPVDAV(const REG_DF_PVDAV_V08* documento, REG_DFCF_INTEGRACAO_LISTA_ERRO* erros,
                                 CCFDadosErro* erro) {
    return Integra(PONTO(DFCF_INTEGRACAO_IntegraPVDAV_V08, Msg::ERPSemIntegraPVDAV, Direto), CodigoServidor::PVDAV,
                   documento, erros, erro);
}

bool CConexaoTalvo::IntegraMapaResumo(const REG_DFCF_LISTA_MAPA_RESUMO_V09* mapas,
                                      REG_DFCF_INTEGRACAO_LISTA_ERRO* erros, CCFDadosErro* erro) {
    return Integra(PONTO(DFCF_INTEGRACAO_IntegraMapaResumo_V09, Msg::ERPSemIntegraMapaResumo, Direto),
                   CodigoServidor::MapaResumo, mapas, erros, erro);
}

bool CConexaoTalvo::IntegraCupomFiscal(const REG_DF_LISTA_CUPOM_V09* cupons, REG_DFCF_INTEGRACAO_LISTA_ERRO* erros,
                                       CCFDadosErro* erro) {
    return Integra(PONTO(DFCF_INTEGRACAO_IntegraCupomFiscal_V09, Msg::ERPSemIntegraCupomFiscal, Direto),
                   CodigoServidor::CupomFiscal, cupons, erros, erro);
}

bool CConexaoTalvo::GeraArquivoConvenio5795(const REG_DFCF_LISTA_MAPA_RESUMO_V09* mapas,
                                            const REG_DF_LISTA_CUPOM_V09* cupons,
                                            const REG_DFCF_CONVENIO_5795_V09* parametros, REG_DFCF_LISTA<char>* arquivo,
                                            CCFDadosErro* erro) {
    return Chama(PONTO(DFCF_INTEGRACAO_GeraArquivoConvenio5795_V09, Msg::ERPSemConvenio5795, Direto), erro, mapas,
                 cupons, parametros, arquivo);
}

bool CConexaoTalvo::GeraArquivoCotepe0908(const REG_DFCF_LISTA_MAPA_RESUMO_V09* mapas,
                                          const REG_DFCF_COTEPE_0908_V09* parametros, REG_DFCF_LISTA<char>* arquivo,
                                          CCFDadosErro* erro) {
    return Chama(PONTO(DFCF_INTEGRACAO_GeraArquivoCotepe0908_V09, Msg::ERPSemCotepe0908, Direto), erro, mapas,
                 parametros, arquivo);
}

// ---- The report generator

bool CConexaoTalvo::InicializaRelatorio(CCFDFDadosRelatorioInicializao* dados, CCFDadosErro* erro) {
    REG_DFCF_REL_INICIALIZACAO registro = dados->GetDados();
    if (!Chama(PONTO(DFCF_RELATORIO_InicializaRelatorio_V08, Msg::ERPSemInicializaRelatorio, Relatorio), erro,
               &registro))
        return false;
    dados->CopiarDe(&registro);
    return true;
}

bool CConexaoTalvo::InicializaGerador(const CCFDFDadosInicializaGerador* dados, CCFDadosErro* erro) {
    return Chama(PONTO(DFCF_RELATORIO_Inicializa_Gerador_V08, Msg::ERPSemInicializaGerador, Relatorio), erro,
                 &dados->GetDados());
}

bool CConexaoTalvo::GetConfiguracaoGerador(CCFDFDadosConfiguracaoGerador* dados, CCFDadosErro* erro) {
    return LeObjeto(PONTO(DFCF_RELATORIO_Config_Gerador_V08, Msg::ERPSemConfiguracaoGerador, Relatorio), dados, erro);
}

bool CConexaoTalvo::GetCampoEscolhidoGerador(uint16_t indice, uint16_t* campo, CCFDadosErro* erro) {
    *campo = 0;
    return Chama(PONTO(DFCF_RELATORIO_CampoEscolhido_Gerador_V08, Msg::ERPSemCampoEscolhido, Relatorio), erro, indice,
                 campo);
}

bool CConexaoTalvo::ExecutaComandoGerador(uint32_t comando, CCFDadosErro* erro) {
    return Chama(PONTO(DFCF_RELATORIO_ExecutaComando_Gerador_V08, Msg::ERPSemComandoGerador, Relatorio), erro, comando);
}

bool CConexaoTalvo::AdicionaStringGerador(std::string_view texto, int32_t tamanho, CCFDadosErro* erro) {
    std::string buffer(texto);
    buffer.resize(tamanho > 0 ? tamanho : texto.size() + 1, '\0');
    const REG_DFCF_REL_TEXTO bloco{.Tamanho = static_cast<uint32_t>(buffer.size()), .Buffer = buffer.data()};
    return Chama(PONTO(DFCF_RELATORIO_AdicionaString_Gerador_V08, Msg::ERPSemValorGerador, Relatorio), erro, &bloco);
}

bool CConexaoTalvo::AdicionaDetalheGerador(const CCFDFDadosAdicionaDetalheGerador* dados, CCFDadosErro* erro) {
    return Chama(PONTO(DFCF_RELATORIO_AdicionaDetalhe_Gerador_V08, Msg::ERPSemDetalheGerador, Relatorio), erro,
                 &dados->GetDados());
}
