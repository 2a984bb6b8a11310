# file 3187 of QVXAgent
ken counter handler status service patch metric update 49370
cache batch level retry audit patch index retry warning field retry 19400
timeout batch metric host debug buffer query config window index window 43786
client client server rollback request gauge host status cache request rollback debug channel 74286
status warning update counter channel request channel response counter 6583
query session patch session host query window port interval handler counter record counter 41209
server config index gauge 64724
cache batch value batch debug stream socket response 315
thread response field retry audit field 99857
pool server timeout rollback status token pool token status handler table 17716
stream batch response queue host window record service error 99964
error cache channel server token user field update 20998
cache thread stream gauge pool metric thread config timeout update pool server channel host 67035
warning module rollback