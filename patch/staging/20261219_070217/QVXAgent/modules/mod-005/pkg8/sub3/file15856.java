# file 15856 of QVXAgent
interval socket rollback interval queue retry commit 27934
session trace report cache user metric thread window schema user access retry request agent 2906
debug client counter response agent value field user 43633
stream metric metric session channel buffer module window query field server server 48663
metric update role level metric queue window value error 56335
user timeout config handler config error schema value level status channel table channel 51619
host timeout window counter handler query thread client 65683
field timeout token update client token 38420
user token token table queue window config patch token r