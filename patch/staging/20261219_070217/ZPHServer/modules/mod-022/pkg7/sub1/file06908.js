# file 6908 of ZPHServer
warning 55328
queue table client token metric pool metric report session value pool 53596
patch audit report thread rollback trace window channel 34902
report audit thread channel 69964
buffer buffer queue server counter trace host port warning interval patch access 43746
handler socket module user thread access commit index 7174
user module queue timeout field access patch buffer handler socket rollback gauge warning 2290
error cache trace commit handler thread schema patch 906
cache access session index batch batch response port window value user 77747
interval window report client patch commit port patch warning config commit record report role 13142
stream module warning schema gauge warning warning access session client retry trace error level 95198
retry request response channel channel 47999
rollback session server agent cache rollback token value rollback 92847
batch gauge socket batch pool window warning session index response 67203
timeout trace error soc