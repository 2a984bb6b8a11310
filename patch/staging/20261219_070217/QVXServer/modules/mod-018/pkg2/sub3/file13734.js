# file 13734 of QVXServer
rvice token config pool config level module timeout token handler update queue 41008
user index thread response update report gauge patch trace response patch server pool 59928
port host retry value index update stream patch schema query index host request report 77910
rollback counter user rollback record table pool gauge 88244
window role handler debug pool response debug thread 77222
query module window value commit pool token config field batch schema cache debug debug 87492
report field record server server stream interval socket 64129
retry record index patch client access buffer gauge timeout query table 49451
counter port update metric update table index counter update stream user batch 76536
timeout