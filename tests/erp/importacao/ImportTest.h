/*
 * Gives each import test a demo shop of its own and typed access to its tables by record position.
 * Edit reads one record, changes the copy and puts it back whole. Product goes through the key
 * record to the header that it names, so two keys may give one product.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "data/records/mestre/FlagCadastro.h"
#include "sim/erp/Company.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"

using sim::erp::Json;

struct ImportTest : testing::Test {
    template <class Reg>
    Reg Get(const ArquivoDe<Reg>& file, uint32_t position) {
        return shop.Tables().Get(file, position);
    }

    template <class Reg>
    std::vector<Reg> All(const ArquivoDe<Reg>& file) {
        return shop.Tables().All(file);
    }

    template <class Reg, class Change>
    void Edit(const ArquivoDe<Reg>& file, uint32_t position, Change change) {
        Reg record = Get(file, position);
        change(record);
        shop.Tables().Put(file, position, record);
    }

    REG_CF_PRODUTO_SERVICO_CHAVE Key(uint32_t position) { return Get(Catalogo::ProdutoServicoChave, position); }
    REG_CF_PRODUTO_SERVICO Product(uint32_t key) {
        return Get(Catalogo::ProdutoServico, Key(key).ulPonteiroProdutoServico);
    }

    DemoShop shop;
};
