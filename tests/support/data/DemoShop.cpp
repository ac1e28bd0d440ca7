/*
 * Opens the simulated shop on the server, copies its tables to the replica and finds records there
 * by their ERP key. The lookups scan the server's table files through PositionOf and return
 * one-based positions; Item follows two tables instead. Both the constructor and Import copy first
 * and reconnect afterwards, so that the new connections start from the new tables.
 */
#include "tests/support/data/DemoShop.h"

#include <algorithm>

#include "base/text/Formata.h"

namespace {

// Reads the whole table and compares one key field, given as a pointer to member. The first match
// wins: a record at index 2 has position 3. A missing key throws, so a test can't go on with a
// position that names nothing.
template <class Reg>
uint32_t PositionOf(StoredTables tables, const ArquivoDe<Reg>& file, uint32_t Reg::*field, uint32_t key) {
    const std::vector<Reg> records = tables.All(file);
    const auto found = std::ranges::find(records, key, field);
    if (found == records.end())
        throw std::out_of_range(Formata("no key %u in %s", key, file.nome));
    return static_cast<uint32_t>(found - records.begin()) + 1;
}

}  // namespace

DemoShop::DemoShop(Host host) : TestCompany(host) {
    // The connections of TestCompany belong to kUser, and the shop's supervisor must be that same
    // user; a changed key stops the build.
    static_assert(kUser == demo::kSupervisor.key);
    sim::demo::OpenShop(Server(), kName);
    CopyToReplica();
    Reconnect();
}

void DemoShop::Import(uint32_t tables) {
    // Any result but S_OK throws before the copy, so the replica and the connections stay as they
    // were.
    if (const HRESULT result = Server().AtualizarBaseDados(tables); result != S_OK)
        throw std::runtime_error(
            Formata("the import failed: 0x%08X %s", result, Server().GetUltimoErro()->GetMensagemErro()));
    CopyToReplica();
    Reconnect();
}

uint32_t DemoShop::Branch(const demo::Party& branch) const {
    return PositionOf(Tables(), Catalogo::Filial, &REG_CF_FILIAL::ulPonteiroTalvoFilial, branch.key);
}

uint32_t DemoShop::Printer(const demo::Printer& printer) const {
    return PositionOf(Tables(), Catalogo::EmissoraECF, &REG_CF_EMISSOR_ECF::ulPonteiroTalvoECF, printer.key);
}

uint32_t DemoShop::Customer(const demo::Party& customer) const {
    return PositionOf(Tables(), Catalogo::Cliente, &REG_CF_CLIENTE::ulPonteiroTalvoCliente, customer.key);
}

uint32_t DemoShop::Seller(const demo::Entry& seller) const {
    return PositionOf(Tables(), Catalogo::Vendedor, &REG_CF_VENDEDOR::ulPonteiroTalvoVendedor, seller.key);
}

uint32_t DemoShop::PaymentForm(const demo::Entry& form) const {
    return PositionOf(Tables(), Catalogo::FormaPagto, &REG_CF_FORMA_PAGAMENTO::ulPonteiroTalvoFormaPagto, form.key);
}

uint32_t DemoShop::Condition(const demo::Entry& condition) const {
    return PositionOf(Tables(), Catalogo::CondicaoPagto, &REG_CF_CONDICAO_PAGAMENTO::ulPonteiroTalvoCondicaoPagto,
                      condition.key);
}

uint32_t DemoShop::PriceTable(const demo::Entry& table) const {
    return PositionOf(Tables(), Catalogo::TabelaPreco, &REG_CF_TABELA_PRECO::ulPonteiroTalvoTabelaPreco, table.key);
}

uint32_t DemoShop::Message(const demo::Entry& message) const {
    return PositionOf(Tables(), Catalogo::Mensagem, &REG_CF_MENSAGEM::ulPonteiroTalvoMensagem, message.key);
}

uint32_t DemoShop::Equipment(const demo::Entry& equipment) const {
    return PositionOf(Tables(), Catalogo::Equipamento, &REG_CF_EQUIPAMENTO::ulPonteiroTalvoEquipamento, equipment.key);
}

uint32_t DemoShop::Item(const demo::Item& item) const {
    for (const auto& code : Tables().All(Catalogo::ProdutoServicoCodigo)) {
        // The result is the position that the code record points to, not the position of the code
        // record itself.
        const uint32_t position = code.ulPonteiroProdutoServicoChave;
        // The code must match and the key record it leads to must belong to the same product. A
        // code record that meets only one of the two is passed over.
        if (VeCampo(code.szCodigo) == item.code &&
            Tables().Get(Catalogo::ProdutoServicoChave, position).ulPonteiroTalvoProdutoServico == item.key)
            return position;
    }
    throw std::out_of_range(Formata("no item with the code %s", item.code));
}
