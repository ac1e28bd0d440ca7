#pragma once

#include <string>
#include <string_view>

#include "data/access/CFAcesso.h"
#include "data/records/CFDadosErro.h"
#include "sim/erp/DemoShop.h"

// What a manager does to make a newly installed company ready to sell, through the facade and with the simulated ERP's
// demo shop. A step that fails throws std::runtime_error.
namespace sim::demo {

using namespace sim::erp::demo;

// Every table that the ERP delivers.
inline constexpr uint32_t kAllTables = 0x7FFF;

// Throws the connection's last error unless the result is S_OK.
void Check(CCFAcesso& server, HRESULT result, std::string_view step);

// Why a step failed, in words: the error's own text, or the text of the message that the error or the result carries,
// with the failing code. A code that says success is never given as the cause of a failure.
std::string Why(HRESULT result, const CCFDadosErro& error);

// The machine's settings name the installation's folders, and the clock's offset the shop's day. Either, damaged, is
// refused with the name of its file and why, before anything is written in the wrong place or on the wrong day.
void CheckSettings();

// Asks only the ERP, so it works on an empty company. Gives the user's position.
uint32_t LogIn(CCFAcesso& server, std::string_view company, const User& user);

// Their positions in the registers, on the server or in a replica.
uint32_t FindCustomer(CCFAcesso& base, const Party& customer);
uint32_t FindCondition(CCFAcesso& base, const Entry& condition);
uint32_t FindPaymentForm(CCFAcesso& base, const Entry& form);

// Makes the retail and service tables the company's default prices, which an import does not choose.
void ChooseDefaultPrices(CCFAcesso& server);

// Creates the settings of each branch of the connection's user.
void CreateBranchSettings(CCFAcesso& server);

// Installs the ERP, logs in, imports everything and takes the two steps above. `server` is kSupervisor's connection.
void OpenShop(CCFAcesso& server, std::string_view company);

}  // namespace sim::demo
