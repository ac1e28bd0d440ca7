#pragma once

#include <gtest/gtest.h>

#include "erp/link/ConexaoTalvo.h"
#include "sim/erp/Simulator.h"

namespace erp = sim::erp;
namespace demo = sim::erp::demo;

// The demo shop in the simulated ERP, and a session on it.
class ErpTest : public testing::Test {
protected:
    ErpTest() {
        erp::Install();
        who.SetEmpresa(demo::kCompany);
        who.SetUsuario(demo::kSupervisor.key);
        who.SetNumeroSessao(7);
        EXPECT_TRUE(link.Inicializa(who, &error));
    }

    CCFDadosInicializa who;
    CCFDadosErro error;
    CConexaoTalvo link;
};
