/*
 * Prints the ticket of a pre-sale or DAV on a non-fiscal printer and gives access to that
 * printer's stored settings. A printing reads the model and port from the settings, looks the
 * model up in a fixed table, starts the maker's library for its family, opens the port and then
 * sends text and a barcode. The connection is a local object of the printing and is passed down to
 * the helpers. Steps that fail return false, and the printing path leaves a warning in the last
 * error for the caller to show.
 */
#include "ui/devices/naofiscal/CFAcessoImpNF.h"

#include "base/dates/CFChaveComposta.h"
#include "base/dates/CFDataEx.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "printer/CFConexaoImpNaoFiscal.h"
#include "ui/devices/naofiscal/MsgImpNaoFiscal.h"

namespace {

using Fabricante = CCFConexaoImpNaoFiscal::eFabricante;

// Ties a model to its name and to the two values the connection needs: the family for Inicializa
// and the number for ConfiguraModeloImpressora.
struct Modelo {
    CCFAcessoImpNF::eModelo modelo;
    const char* texto;
    Fabricante variante;
    int32_t numeroDriver;
};

// The text is more than a label: the configuration dialog stores it and GetEnumModelo searches for
// it, so rewording one leaves printers already configured with the old name unrecognised. A new
// model needs a row here and an entry in the dialog's own list.
constexpr Modelo kModelos[] = {
    {CCFAcessoImpNF::MP20MI, "Bematech MP-20 MI", Fabricante::Familia1, 0},
    {CCFAcessoImpNF::MP20CI, "Bematech MP-20 CI", Fabricante::Familia1, 0},
    {CCFAcessoImpNF::MP2000TH, "Bematech MP-2000 TH", Fabricante::Familia1, 0},
    {CCFAcessoImpNF::MP2100TH, "Bematech MP-2100 TH", Fabricante::Familia1, 0},
    {CCFAcessoImpNF::MP2500TH, "Bematech MP-2500 TH", Fabricante::Familia2, 7},
    {CCFAcessoImpNF::MP4200TH, "Bematech MP-4200 TH", Fabricante::Familia2, 7},
    {CCFAcessoImpNF::MP4000TH, "Bematech MP-4000 TH", Fabricante::Familia3, 5},
};

// Null for Nenhum and for any value without a row, so callers must test the result before using
// it.
const Modelo* Procura(CCFAcessoImpNF::eModelo modelo) {
    for (const Modelo& m : kModelos)
        if (m.modelo == modelo)
            return &m;
    return nullptr;
}

namespace TipoDocumento {
// The values are compared for equality, not tested as bits, so a document has exactly one of these
// types or none.
enum : uint8_t { PreVenda = 1, DAV = 2, DAVOS = 4 };
}

constexpr char kFaixa[] = "*********** NÃO É DOCUMENTO FISCAL ***********\n";

// The barcode settings that the maker's library takes: height, width, position of the text, font and margin.
constexpr int32_t kCodigoBarras[] = {162, 1, 2, 0, 5};

}  // namespace

CCFAcessoImpNF::~CCFAcessoImpNF() {
    Finaliza();
}

// Returns false whatever the message, so that a step can be written as "call || Aviso(...)" and
// yield its own failure.
bool CCFAcessoImpNF::Aviso(NumeroMensagem mensagem) {
    GetConexoes()->GetUltimoErro()->SetAviso(mensagem, 0);
    return false;
}

std::string CCFAcessoImpNF::GetStringModelo(eModelo modelo) {
    const Modelo* m = Procura(modelo);
    return m != nullptr ? m->texto : "";
}

// The whole text has to match: "Bematech MP-4200" without its "TH" gives Nenhum, which
// InicializaAcesso then refuses.
CCFAcessoImpNF::eModelo CCFAcessoImpNF::GetEnumModelo(std::string_view texto) {
    for (const Modelo& m : kModelos)
        if (IgualSemCaixa(m.texto, texto))
            return m.modelo;
    return Nenhum;
}

// A result of 0 does not mean an unknown model, because the models of Familia1 have that number
// too.
int32_t CCFAcessoImpNF::GetNumeroModeloImpressoraEnum(eModelo modelo) {
    const Modelo* m = Procura(modelo);
    return m != nullptr ? m->numeroDriver : 0;
}

int32_t CCFAcessoImpNF::GetNumeroModeloImpressora(std::string_view texto) {
    return GetNumeroModeloImpressoraEnum(GetEnumModelo(texto));
}

bool CCFAcessoImpNF::GetUsaImpressora() {
    return CCFConexaoImpNaoFiscal::GetRegistryUsaImpNaoFiscal();
}

bool CCFAcessoImpNF::GetImprimirAoGravar() {
    return CCFConexaoImpNaoFiscal::GetRegistryImprimeAoGravar();
}

std::string CCFAcessoImpNF::GetModeloConfigurado() {
    return CCFConexaoImpNaoFiscal::GetRegistryModelo();
}

std::string CCFAcessoImpNF::GetPortaConfigurada() {
    return CCFConexaoImpNaoFiscal::GetRegistryPorta();
}

bool CCFAcessoImpNF::SetConfiguracao(std::string_view modelo, std::string_view porta, bool imprimirAoGravar,
                                     bool utiliza) {
    return CCFConexaoImpNaoFiscal::SetRegistryModeloPorta(modelo, porta, imprimirAoGravar, utiliza);
}

// Whatever the connection had open is closed before the new family is started. The null test comes
// first in the condition, so a model without a row never reaches the library.
bool CCFAcessoImpNF::InicializaAcesso(CCFConexaoImpNaoFiscal* conexao, eModelo modelo) {
    conexao->FechaPorta();
    conexao->Finaliza();
    const Modelo* m = Procura(modelo);
    if (m == nullptr || !conexao->Inicializa(m->variante))
        return Aviso(Msg::ImpNaoFiscalModeloRecusado);
    return true;
}

bool CCFAcessoImpNF::FinalizaAcesso(CCFConexaoImpNaoFiscal* conexao) {
    conexao->FechaPorta();
    conexao->Finaliza();
    return true;
}

// The connection is not used, since the settings are read by static functions; only the warning on
// failure is added here.
bool CCFAcessoImpNF::GetRegistryModeloPorta(CCFConexaoImpNaoFiscal* /*conexao*/, std::string* modelo,
                                            std::string* porta) {
    return CCFConexaoImpNaoFiscal::GetRegistryModeloPorta(modelo, porta) || Aviso(Msg::ImpNaoFiscalConfiguracaoNaoLida);
}

bool CCFAcessoImpNF::GetRegistryUsaImpNaoFiscal(CCFConexaoImpNaoFiscal* /*conexao*/) {
    return CCFConexaoImpNaoFiscal::GetRegistryUsaImpNaoFiscal();
}

// True means either that the printer is ready or that none is used, in which case nothing was
// opened; a caller about to print has to ask about the use first, as ImprimirPVDAV does. The order
// is fixed: the library is started for the family, then the port opened, the model number set and
// the status read. Each step has its own warning, so the last error tells where it stopped.
bool CCFAcessoImpNF::InicializaPortaComunicacao(CCFConexaoImpNaoFiscal* conexao) {
    if (!GetRegistryUsaImpNaoFiscal(conexao))
        return true;
    std::string modelo, porta;
    if (!GetRegistryModeloPorta(conexao, &modelo, &porta) || !InicializaAcesso(conexao, GetEnumModelo(modelo)))
        return false;
    if (!conexao->IniciaPorta(porta.c_str()))
        return Aviso(Msg::ImpNaoFiscalPortaNaoAberta);
    conexao->ConfiguraModeloImpressora(GetNumeroModeloImpressora(modelo));
    return conexao->Le_Status() || Aviso(Msg::ImpNaoFiscalSemEstado);
}

bool CCFAcessoImpNF::ImprimirPVDAV(CCFDadosPVDAV* documento) {
    CCFConexaoImpNaoFiscal conexao;
    if (!GetRegistryUsaImpNaoFiscal(&conexao))
        return true;
    if (!InicializaPortaComunicacao(&conexao))
        return false;
    if (!conexao.Le_Status())
        return Aviso(Msg::ImpNaoFiscalSemEstado);
    // The result is kept instead of returned at once, so that a ticket that failed halfway is
    // still cut off and the port is still closed.
    const bool imprimiu = SetDadosPVDAV(&conexao, documento);
    if (!imprimiu)
        Aviso(Msg::ImpNaoFiscalTicketNaoImpresso);
    conexao.AcionaGuilhotina(0);
    FinalizaAcesso(&conexao);
    return imprimiu;
}

// Sends the ticket from top to bottom and stops at the first text that is refused, so a false
// result can leave part of it on paper. The closing band is sent ahead of the barcode.
bool CCFAcessoImpNF::SetDadosPVDAV(CCFConexaoImpNaoFiscal* conexao, CCFDadosPVDAV* documento) {
    if (!conexao->Le_Status() || !conexao->BematechTX(std::string(kFaixa) + "\n"))
        return false;
    const uint8_t tipo = documento->GetTipoPVDAV();
    // A pre-sale goes straight to its number; other types first get the branch, date, seller and
    // customer.
    if (tipo != TipoDocumento::PreVenda) {
        CCFBufferDados& dados = *GetConexoes();
        CCFDadosFilial filial;
        CCFDadosVendedor vendedor;
        CCFDadosCliente cliente;
        // The branch must be readable, while a seller or customer pointer of 0 means that there is
        // none: the record stays empty and its line is printed with a blank name. The records are
        // read before the first of these lines is sent.
        if (Failed(dados.LeBufferFilial(documento->GetPonteiroFilial(), &filial)) ||
            (documento->GetPonteiroVendedor() != 0 &&
             Failed(dados.LeBufferVendedor(documento->GetPonteiroVendedor(), &vendedor))) ||
            (documento->GetPonteiroCliente() != 0 &&
             Failed(dados.LeBufferCliente(documento->GetPonteiroCliente(), &cliente))))
            return false;
        // The date printed is that of the printing, not one taken from the document.
        const CCFDataEx hoje = CCFDataEx::Hoje();
        if (!conexao->BematechTX(filial.GetNomeFantasia() + "\n") ||
            !conexao->BematechTX(Formata("Data: %s\nVendedor: %s\nCliente: %s\n", hoje.GetData("/"), vendedor.GetNome(),
                                         cliente.GetNome())) ||
            !conexao->BematechTX("\n"))
            return false;
    }
    const int64_t numero = documento->GetNumeroSequencial();
    // The width depends on the type: number 1234 gives 0000001234 for a pre-sale and 0000000001234
    // for a DAV or DAV-OS. Any other type gives an empty line and the ticket goes on without a
    // number.
    const std::string linha = tipo == TipoDocumento::PreVenda ? Formata("Pré-Venda: %010I64d\n\n", numero)
                              : tipo == TipoDocumento::DAV    ? Formata("DAV: %013I64d\n\n", numero)
                              : tipo == TipoDocumento::DAVOS  ? Formata("DAV-OS: %013I64d\n\n", numero)
                                                              : std::string();
    if (!conexao->BematechTX(linha) ||
        !conexao->BematechTX(std::string("Favor apresentar esse ticket no caixa para\nemissão do cupom fiscal.\n") +
                             kFaixa))
        return false;
    // The names are bound by position, so the order of the array has to stay that of the
    // parameters of ConfiguraCodigoBarras. The settings must be made before the barcode is
    // printed.
    const auto& [altura, largura, posicao, fonte, margem] = kCodigoBarras;
    if (!conexao->ConfiguraCodigoBarras(altura, largura, posicao, fonte, margem))
        return false;
    const uint64_t chave = documento->GetChaveCompostaPVDAV();
    // The key's own text, of fixed width, so that the till reading the barcode can split it into period and position.
    const std::string codigo = RemoveCaracteres(CCFChaveComposta::ChaveCompostaToString(chave), "./-");
    conexao->ImprimeCodigoBarrasCODABAR(codigo.c_str());
    // These line feeds go out before the caller's cut.
    return conexao->BematechTX("\n\n\n");
}
