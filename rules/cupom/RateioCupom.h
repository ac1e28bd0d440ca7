#pragma once

class CCFDadosCupom;

// Spreads the payment condition's surcharge or discount and the special discount the way the fiscal printer does: over
// the tax rates, then over the issued items of each, every cent landing on one item. Then sets each item's final value,
// IPI and ICMS or ISS, the last adjusted so that the items of a rate add up to the tax on their total.
void EfetuaRateioCupom(CCFDadosCupom* cupom);
