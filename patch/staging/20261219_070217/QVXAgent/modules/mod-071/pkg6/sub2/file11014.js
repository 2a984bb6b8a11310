# file 11014 of QVXAgent
erval queue interval session record session 36438
buffer update schema counter 57640
request window server session handler thread service interval commit patch response token 50298
cache update port record warning patch request record 69512
level commit metric host cache 4555
record buffer trace module warning window queue metric update 78060
role service stream session thread patch interval config request 30876
query value module handler client host user gauge config 11216
thread status retry debug window status access port level 36050
buffer field gauge trace thread commit batch record socket status patch user 95961
stream index error field record 2924
stream config stream channel counter batch 31585
warning status query trace role