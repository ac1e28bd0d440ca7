// The method tables of the host's interfaces: a client built elsewhere calls a method by its slot, so the slots run
// without a gap from Inicializa and Finaliza to the count of the type library, and FuncaoGenerica keeps its place.

#include <gmock/gmock.h>

#include "data/services/cupom/IZQCF_CupomFiscal.h"
#include "data/services/integracao/IZQCF_Integracao.h"
#include "data/services/maparesumo/IZQCF_MapaResumo.h"
#include "data/services/mestre/IZQCF_Mestre.h"
#include "data/services/pvdav/IZQCF_PVDAV.h"
#include "data/services/relatorios/IZQCF_Relatorios.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"

namespace {

struct Table {
    std::string_view name;
    std::vector<uint16_t> slots;  // as listed, after Inicializa and Finaliza
    uint16_t generic;
};

template <uint16_t... Numeros, auto... Funcoes, bool... ComVersao>
std::vector<uint16_t> Slots(ListaMetodos<Metodo<Numeros, Funcoes, ComVersao>...>) {
    return {Numeros...};
}

template <class S>
Table TableOf() {
    using Metodos = typename InterfaceDe<S>::Metodos;
    return {InterfaceDe<S>::classe.nome, Slots(Metodos()), BuscaMetodo<&S::FuncaoGenerica>(Metodos()).numero};
}

// From 3 to `count`, but for the reserved ones.
std::vector<uint16_t> Expected(uint16_t count, std::vector<uint16_t> reserved = {}) {
    std::vector<uint16_t> slots;
    for (uint16_t slot = 3; slot <= count; ++slot) {
        if (std::ranges::find(reserved, slot) == reserved.end())
            slots.push_back(slot);
    }
    return slots;
}

TEST(Interfaces, HaveEverySlotOfTheTypeLibraryInOrder) {
    const struct {
        Table table;
        std::vector<uint16_t> slots;
        uint16_t generic;
    } cases[] = {
        {TableOf<CServidorMestre>(), Expected(45), 45},      {TableOf<CServidorConexaoTalvo>(), Expected(81, {4}), 81},
        {TableOf<CServidorCupomFiscal>(), Expected(22), 22}, {TableOf<CServidorMapaResumo>(), Expected(14), 3},
        {TableOf<CServidorPVDAV>(), Expected(13), 13},       {TableOf<CServidorRelatorios>(), Expected(12), 3},
        {TableOf<CServidorIntegracao>(), Expected(17), 3},
    };
    for (const auto& [table, slots, generic] : cases) {
        EXPECT_EQ(table.slots, slots) << table.name;
        EXPECT_EQ(table.generic, generic) << table.name;
    }
}

}  // namespace
