/*
 * Describes twelve registers to the generic look-up code, with one specialization of
 * GetDescricaoCadastro for each record type. A description joins the fixed texts and limits with
 * functions that get a record's position and code, read it, search it, list the register and make
 * its grid. The functions capture nothing: the connection and the parameters, such as branch and
 * kind, come in with the call. For some registers, aceita and recusaConsulta add rules on which
 * records and look-ups are allowed.
 */
#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "base/text/CampoTexto.h"
#include "data/access/CFBufferDados.h"
#include "data/services/integracao/MsgIntegracao.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/framework/controles/consulta/DescricaoCadastro.h"
#include "ui/framework/grades/CFGridsCadastro.h"
#include "ui/framework/util/MsgTela.h"

// One description for each register that a look-up names. A list is read with a zeroed filter unless it says otherwise.

namespace {

using P = ParametrosCadastro;
constexpr uint8_t kLeituraPadrao = 1;

// Wraps a fixed message number in a function, since aviso is called with the parameters: brands
// and models need them to choose the message, the other registers ignore them.
template <NumeroMensagem numero>
NumeroMensagem Sempre(const P&) {
    return numero;
}

// Returns the grid as its base type, so Grade has to derive from CCFGridLista of the same record.
template <class Grade, class T>
std::unique_ptr<CCFGridLista<T>> Cria() {
    return std::make_unique<Grade>();
}

// The first printer of that code, in any branch.
HRESULT ExisteECF(CCFBufferDados& conexao, std::string_view codigo, CCFDadosEmissorECF* ecf) {
    _REG_CF_FILTRO_EMISSOR_ECFPS filtro{};
    // Cut to the field less one byte, which leaves room for the final zero. With a field of 9
    // bytes, a code of 10 characters would be searched by its first 8.
    GravaCampo(filtro.szCodigo, codigo.substr(0, sizeof(filtro.szCodigo) - 1));
    filtro.cFiler[0] = 1;
    CCFArray<CCFDadosEmissorECF> lista;
    // The result goes back as it is, next to the record. A search that succeeds with an empty list
    // gives an empty record, so a missing code is not an error.
    const HRESULT hr = conexao.BuscaEmissorECF(filtro, &lista, kLeituraPadrao);
    *ecf = lista.IsEmpty() ? CCFDadosEmissorECF() : lista.GetAt(0);
    return hr;
}

// A seller of another branch is refused when a branch is set; without one, only if any branch may be taken.
bool AceitaVendedor(const P& parametros, const CCFDadosVendedor& vendedor) {
    // With branch 3 set, sellers of branch 3 and those without a branch pass, and one of branch 5
    // doesn't. With no branch set the seller isn't looked at: qualquerFilial alone decides.
    if (parametros.filial == 0)
        return parametros.qualquerFilial;
    return vendedor.GetPonteiroFilial() == 0 || vendedor.GetPonteiroFilial() == parametros.filial;
}

// Several users may share a nickname. This takes the first of the list, where CCFEditUsuario lets
// the user pick.
HRESULT ExisteUsuario(CCFBufferDados& conexao, const P& parametros, std::string_view apelido,
                      CCFDadosUsuario* usuario) {
    _REG_CF_FILTRO_USUARIOPS filtro{.ulPonteiroFilial = parametros.filial};
    GravaCampo(filtro.szApelido, apelido.substr(0, sizeof(filtro.szApelido) - 1));
    CCFArray<CCFDadosUsuario> lista;
    const HRESULT hr = conexao.BuscaUsuarios(filtro, &lista);
    *usuario = lista.IsEmpty() ? CCFDadosUsuario() : lista.GetAt(0);
    return hr;
}

}  // namespace

// clang-format off
template <>
const DescricaoCadastro<CCFDadosCliente>& GetDescricaoCadastro() {
    using T = CCFDadosCliente;
    // Built on the first call and shared by later ones, so it must hold nothing that belongs to
    // one screen. Designated initializers have to keep the order in which DescricaoCadastro
    // declares its members, and a member left out takes its default. No other description here
    // uses the same numbers in locais.
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditCliente", .locais = {349141, 349142, 349143}, .titulo = "Consulta de Clientes", .limite = 12, .aviso = Sempre<Msg::ClienteNaoImportado>,
        .posicao = [](const T& r) { return r.GetPonteiroCliente(); },
        .codigo = [](const T& r) { return r.GetCodigo(); },
        .companheiro = [](const T& r) { return r.GetNome(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeCliente(p, r); },
        .existe = [](CCFBufferDados& c, const P&, std::string_view codigo, T* r) { return c.ExisteCliente(codigo, r); },
        .lista = [](CCFBufferDados& c, const P&, CCFArray<T>* l) { return c.BuscaClientes({}, l); },
        .criaGrade = Cria<CCFGridCliente, T>,
        .nome = [](const T& r) { return r.GetNome(); },
    };
    return descricao;
}

// The record type is deduced from the return type, so the specialization names no template
// argument.
template <>
const DescricaoCadastro<CCFDadosCondicaoPagto>& GetDescricaoCadastro() {
    using T = CCFDadosCondicaoPagto;
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditCondicaoPagto", .locais = {349144, 349145, 349146}, .titulo = "Consulta de Condições de Pagamento", .limite = 10, .aviso = Sempre<Msg::CondicaoPagtoNaoEncontrada>,
        .posicao = [](const T& r) { return r.GetPonteiroCondicaoPagto(); },
        .codigo = [](const T& r) { return r.GetCodigo(); },
        .companheiro = [](const T& r) { return r.GetNome(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeCondicaoPagto(p, r, kLeituraPadrao); },
        .existe = [](CCFBufferDados& c, const P&, std::string_view codigo, T* r) {
            return c.ExisteCondicaoPagto(codigo, r, kLeituraPadrao);
        },
        .lista = [](CCFBufferDados& c, const P&, CCFArray<T>* l) {
            // Asks only for valid conditions, in line with aceita, so that the look-up needn't
            // offer one that would be refused.
            return c.BuscaCondicaoPagto({.cSomenteValidos = 1}, l, kLeituraPadrao);
        },
        .criaGrade = Cria<CCFGridCondicaoPagto, T>,
        // One that has expired may still be shown, but no longer typed.
        .aceita = [](const P&, const T& r) {
            // 0 stands for no expiry. The last day still counts: a condition that expires today is
            // accepted, one that expired yesterday is not.
            return r.GetDataValidade() == 0 || r.GetDataValidade() >= CCFDataEx::Hoje().GetData();
        },
        .mostraQuantidade = true, .okPadrao = false,
    };
    return descricao;
}

// A typed code is searched in all branches, but the list is filtered by branch, so a printer that
// the look-up doesn't show can still be found by its code.
template <>
const DescricaoCadastro<CCFDadosEmissorECF>& GetDescricaoCadastro() {
    using T = CCFDadosEmissorECF;
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditECF", .locais = {349147, 349148, 349149}, .titulo = "Tela de consulta ECF", .limite = 8, .aviso = Sempre<Msg::ECFNaoCadastrado>,
        .posicao = [](const T& r) { return r.GetPonteiroECF(); },
        .codigo = [](const T& r) { return r.GetCodigo(); },
        .companheiro = [](const T& r) { return r.GetMarca() + " - " + r.GetModelo(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeEmissorECF(p, r, kLeituraPadrao); },
        .existe = [](CCFBufferDados& c, const P&, std::string_view codigo, T* r) { return ExisteECF(c, codigo, r); },
        .lista = [](CCFBufferDados& c, const P& p, CCFArray<T>* l) {
            // Only the branch is set and the rest of the filter stays zeroed; a branch of 0 leaves
            // the filter as if none were given.
            return c.BuscaEmissorECF({.ulPonteiroFilial = p.filial}, l, kLeituraPadrao);
        },
        .criaGrade = Cria<CCFGridECF, T>,
    };
    return descricao;
}

// Neither the search nor the list looks at the parameters, so a branch set on the screen doesn't
// narrow this register.
template <>
const DescricaoCadastro<CCFDadosFilial>& GetDescricaoCadastro() {
    using T = CCFDadosFilial;
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditFilial", .locais = {349150, 349151, 349152}, .titulo = "Consulta Filial", .limite = 4, .aviso = Sempre<Msg::FilialNaoEncontrada>,
        .posicao = [](const T& r) { return r.GetPonteiroFilial(); },
        .codigo = [](const T& r) { return r.GetCodigo(); },
        .companheiro = [](const T& r) { return r.GetNomeFantasia(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeFilial(p, r); },
        .existe = [](CCFBufferDados& c, const P&, std::string_view codigo, T* r) { return c.ExisteFilial(codigo, r); },
        .lista = [](CCFBufferDados& c, const P&, CCFArray<T>* l) { return c.BuscaFiliais({}, l); },
        .criaGrade = Cria<CCFGridFilial, T>,
    };
    return descricao;
}

// No parameter narrows the search or the list, and no aceita is set, unlike for the conditions of
// payment.
template <>
const DescricaoCadastro<CCFDadosFormaPagto>& GetDescricaoCadastro() {
    using T = CCFDadosFormaPagto;
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditFormaPagto", .locais = {349153, 349154, 349155}, .titulo = "Consulta de Formas de Pagamento", .limite = 10, .aviso = Sempre<Msg::FormaPagtoNaoEncontrada>,
        .posicao = [](const T& r) { return r.GetPonteiroFormaPagto(); },
        .codigo = [](const T& r) { return r.GetCodigo(); },
        .companheiro = [](const T& r) { return r.GetDescricao(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeFormaPagto(p, r); },
        .existe = [](CCFBufferDados& c, const P&, std::string_view codigo, T* r) {
            return c.ExisteFormaPagto(codigo, r);
        },
        .lista = [](CCFBufferDados& c, const P&, CCFArray<T>* l) { return c.BuscaFormasPagto({}, l); },
        .criaGrade = Cria<CCFGridFormaPagto, T>,
        .mostraQuantidade = true,
    };
    return descricao;
}

// The search and the list both pass p.tipo, so they agree on the kind of table. le gets no
// parameters: a position is read whatever the kind of its table.
template <>
const DescricaoCadastro<CCFDadosTabelaPreco>& GetDescricaoCadastro() {
    using T = CCFDadosTabelaPreco;
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditTabelaPreco", .locais = {349156, 349157, 349158}, .titulo = "Consulta de Tabelas de Preços", .limite = 10, .aviso = Sempre<Msg::TabelaPrecoNaoEncontrada>,
        .posicao = [](const T& r) { return r.GetPonteiroTabelaPreco(); },
        .codigo = [](const T& r) { return r.GetCodigoTabelaPreco(); },
        .companheiro = [](const T& r) { return r.GetNomeTabelaPreco(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeTabelaPreco(p, r, kLeituraPadrao); },
        .existe = [](CCFBufferDados& c, const P& p, std::string_view codigo, T* r) {
            return c.ExisteTabelaPreco(p.tipo, codigo, r, kLeituraPadrao);
        },
        .lista = [](CCFBufferDados& c, const P& p, CCFArray<T>* l) {
            return c.BuscaTabelasPreco({.cTipoProdutoServico = p.tipo}, l, kLeituraPadrao);
        },
        .criaGrade = Cria<CCFGridTabelaPreco, T>,
    };
    return descricao;
}

// The search by code knows no branch, so a seller of another branch is found first and then turned
// down by aceita. The list is filtered by branch from the start.
template <>
const DescricaoCadastro<CCFDadosVendedor>& GetDescricaoCadastro() {
    using T = CCFDadosVendedor;
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditVendedor", .locais = {349159, 349160, 349161}, .titulo = "Consulta de Vendedores", .limite = 10, .aviso = Sempre<Msg::VendedorNaoEncontrado>,
        .posicao = [](const T& r) { return r.GetPonteiroVendedor(); },
        .codigo = [](const T& r) { return r.GetCodigo(); },
        .companheiro = [](const T& r) { return r.GetNome(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeVendedor(p, r); },
        .existe = [](CCFBufferDados& c, const P&, std::string_view codigo, T* r) { return c.ExisteVendedor(codigo, r); },
        .lista = [](CCFBufferDados& c, const P& p, CCFArray<T>* l) {
            return c.BuscaVendedores({.ulPonteiroFilial = p.filial}, l);
        },
        .criaGrade = Cria<CCFGridVendedor, T>,
        .aceita = AceitaVendedor,
        .recusaConsulta = [](const P& p) {
            // This is the case in which AceitaVendedor takes nobody, so a list would offer only
            // sellers to refuse. Branch 0 without qualquerFilial gives FilialNaoInformada; branch
            // 0 with it, or branch 2, gives 0, which is no refusal.
            return p.filial == 0 && !p.qualquerFilial ? Msg::FilialNaoInformada : NumeroMensagem{0};
        },
    };
    return descricao;
}

// Equipment depends on no parameter: the same code finds the same record whatever branch or kind
// is set.
template <>
const DescricaoCadastro<CCFDadosEquipamento>& GetDescricaoCadastro() {
    using T = CCFDadosEquipamento;
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditEquipamento", .locais = {349162, 349163, 349164}, .titulo = "Consulta de Equipamentos", .limite = 8, .aviso = Sempre<Msg::EquipamentoNaoEncontrado>,
        .posicao = [](const T& r) { return r.GetPonteiroEquipamento(); },
        .codigo = [](const T& r) { return r.GetCodigo(); },
        .companheiro = [](const T& r) { return r.GetDescricao(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeEquipamento(p, r); },
        .existe = [](CCFBufferDados& c, const P&, std::string_view codigo, T* r) {
            return c.ExisteEquipamento(codigo, r);
        },
        .lista = [](CCFBufferDados& c, const P&, CCFArray<T>* l) { return c.BuscaEquipamentos({}, l); },
        .criaGrade = Cria<CCFGridEquipamento, T>,
    };
    return descricao;
}

// One register holds brands and models, told apart by p.tipo. The message, the search and the list
// all use it, so they have to be given the same kind.
template <>
const DescricaoCadastro<CCFDadosMarcaModelo>& GetDescricaoCadastro() {
    using T = CCFDadosMarcaModelo;
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditMarcaModelo", .locais = {349165, 349166, 349167}, .titulo = "Consulta de Marcas / Modelos", .limite = 0,
        .aviso = [](const P& p) {
            return p.tipo == TipoMarcaModelo::Marca ? Msg::MarcaNaoEncontrada : Msg::ModeloNaoEncontrado;
        },
        .posicao = [](const T& r) { return r.GetPonteiroMarcaModelo(); },
        .codigo = [](const T& r) { return r.GetCodigo(); },
        .companheiro = [](const T& r) { return r.GetDescricao(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeMarcaModelo(p, r); },
        .existe = [](CCFBufferDados& c, const P& p, std::string_view codigo, T* r) {
            return c.ExisteMarcaModelo(p.tipo, codigo, r);
        },
        .lista = [](CCFBufferDados& c, const P& p, CCFArray<T>* l) {
            return c.BuscaMarcaModelo({.ucTipoMarcaModelo = p.tipo}, l);
        },
        .criaGrade = Cria<CCFGridMarcaModelo, T>,
    };
    return descricao;
}

// BuscaMensagem takes no filter, so nothing narrows the list. The companion is the text of the
// message itself, not a name.
template <>
const DescricaoCadastro<CCFDadosMensagem>& GetDescricaoCadastro() {
    using T = CCFDadosMensagem;
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditMensagem", .locais = {349168, 349169, 349170}, .titulo = "Consulta de Mensagens", .limite = 10, .aviso = Sempre<Msg::MensagemNaoEncontrada>,
        .posicao = [](const T& r) { return r.GetPonteiroMensagem(); },
        .codigo = [](const T& r) { return r.GetCodigoMensagem(); },
        .companheiro = [](const T& r) { return r.GetTextoMensagem(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeMensagem(p, r); },
        .existe = [](CCFBufferDados& c, const P&, std::string_view codigo, T* r) { return c.ExisteMensagem(codigo, r); },
        .lista = [](CCFBufferDados& c, const P&, CCFArray<T>* l) { return c.BuscaMensagem(l); },
        .criaGrade = Cria<CCFGridMensagem, T>,
        .mostraQuantidade = true,
    };
    return descricao;
}

// The nickname serves as the code. ExisteUsuario is given directly, without a lambda, because it
// already takes the parameters that existe is called with; it needs the branch among them, to
// narrow the search as the list is narrowed.
template <>
const DescricaoCadastro<CCFDadosUsuario>& GetDescricaoCadastro() {
    using T = CCFDadosUsuario;
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditUsuario", .locais = {349171, 349172, 349173}, .titulo = "Consulta de Usuários", .limite = 38, .aviso = Sempre<Msg::UsuarioNaoEncontrado>,
        .posicao = [](const T& r) { return r.GetPonteiroUsuario(); },
        .codigo = [](const T& r) { return r.GetApelido(); },
        .companheiro = [](const T& r) { return r.GetNome(); },
        .le = [](CCFBufferDados& c, uint32_t p, T* r) { return c.LeUsuario(p, r); },
        .existe = ExisteUsuario,
        .lista = [](CCFBufferDados& c, const P& p, CCFArray<T>* l) {
            return c.BuscaUsuarios({.ulPonteiroFilial = p.filial}, l);
        },
        .criaGrade = Cria<CCFGridUsuario, T>,
        .nome = [](const T& r) { return r.GetNome(); },
    };
    return descricao;
}
// le, existe and lista are left out, so the rows have to be handed over, as CCFEditLocalES does
// with SetLista. The position is that of the location, not of the balance: two lots at one
// location give the same number, so it can't tell them apart.
template <>
const DescricaoCadastro<CCFDadosSaldoLoteEstoque>& GetDescricaoCadastro() {
    using T = CCFDadosSaldoLoteEstoque;
    // Only the dialog: the box of a location keeps the balance chosen (CCFEditLocalES).
    static const DescricaoCadastro<T> descricao{
        .unidade = "CFEditLocalES", .locais = {349174, 349175, 349176}, .titulo = "Consulta Local Estoque ", .limite = 0, .aviso = Sempre<Msg::LocalSemSaldo>,
        .posicao = [](const T& r) { return r.GetPonteiroTalvoLocal(); },
        .codigo = [](const T& r) { return r.GetCodigoTalvoLocal(); },
        .companheiro = [](const T& r) { return r.GetNomeLocal(); },
        .criaGrade = Cria<CCFGridLocalES, T>,
    };
    return descricao;
}
// clang-format on
