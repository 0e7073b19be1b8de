console.log("fixture \u09a4");
